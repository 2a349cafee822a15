/*
 * Keeps the object tree and steps it frame by frame. Tree changes made here bump a version number;
 * the frame phases walk cached lists of active components, rebuilt when that version has moved,
 * and check each entry again before its call because a hook may change the tree midway.
 * Destruction flags a whole subtree, then unlinks it into a graveyard emptied at the frame's end.
 * Scene loads asked for during a frame wait for that point too.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace detail {
CloneContext*& ActiveCloneContext() {
  static CloneContext* ctx = nullptr;
  return ctx;
}
}  // namespace detail

namespace {
// A local static exists from its first use, so scenes can be registered while other globals are
// still being initialised.
std::map<std::string, World::SceneBuilder>& Scenes() {
  static std::map<std::string, World::SceneBuilder> scenes;
  return scenes;
}
}  // namespace

World& World::Get() {
  static World world;
  return world;
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(name);
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(object);
  HierarchyChanged();
  return object.get();
}

// Copies depth first and records each original with its copy in ctx, which Instantiate relinks
// once the tree is complete. The topmost copy gets no parent here; the caller links it.
std::shared_ptr<SceneObject> World::CopyTree(const SceneObject& original, CloneContext& ctx,
                                             std::vector<std::shared_ptr<Component>>& created) {
  auto copy = std::make_shared<SceneObject>(original.name_);
  copy->active_ = original.active_;
  copy->anchorMin = original.anchorMin;
  copy->anchorMax = original.anchorMax;
  copy->pivot = original.pivot;
  copy->sizeDelta = original.sizeDelta;
  copy->anchoredPosition = original.anchoredPosition;
  copy->positionZ = original.positionZ;
  copy->localScale = original.localScale;
  copy->localRotation = original.localRotation;
  ctx.Map(&original, copy);
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto cc = c->Clone();
    cc->owner_ = copy.get();
    // A template's component may already have started; the copy must still get its own onStart.
    cc->started_ = false;
    ctx.Map(static_cast<const Component*>(c.get()), std::static_pointer_cast<Component>(cc));
    copy->components_.push_back(cc);
    created.push_back(cc);
  }
  for (auto& child : original.children_) {
    if (child->destroyed_) continue;
    auto cc = CopyTree(*child, ctx, created);
    cc->parent_ = copy.get();
    copy->children_.push_back(cc);
  }
  return copy;
}

// onCreate runs last, when the copy is relinked and hangs in the tree. `created` keeps the
// components in memory meanwhile, so one destroyed by an earlier onCreate can still be tested and
// skipped.
SceneObject* World::Instantiate(const SceneObject& original, SceneObject* parent) {
  std::vector<std::shared_ptr<Component>> created;
  std::shared_ptr<SceneObject> copy;
  {
    CloneContext ctx;
    copy = CopyTree(original, ctx, created);
    ctx.Relink();
  }
  copy->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(copy);
  HierarchyChanged();
  for (auto& c : created)
    if (c->IsAlive()) c->onCreate();
  return copy.get();
}

// Flags are set before the hooks run, so an onDestroy that destroys the same object again returns
// at once. An object's own components are told before those of its children.
void World::MarkDestroyed(SceneObject* object) {
  if (object->destroyed_) return;
  object->destroyed_ = true;
  HierarchyChanged();
  for (auto& c : object->components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->onDestroy();
  }
  for (auto& child : object->children_) MarkDestroyed(child.get());
}

void World::Detach(SceneObject* object) {
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == object; });
  if (it == list.end()) return;
  // Kept until the end of the frame: code on the call stack may still be inside it.
  if (object->destroyed_) graveyard_.push_back(*it);
  list.erase(it);
  HierarchyChanged();
}

void World::DestroyNow(SceneObject* object) {
  if (!object || object->destroyed_) return;
  MarkDestroyed(object);
  Detach(object);
  // Cleared only now: Detach needs the parent to find the list that holds the object.
  object->parent_ = nullptr;
}

void World::Destroy(SceneObject* object) { DestroyNow(object); }

// The queue holds weak pointers: an object freed earlier is passed over, and one queued twice is
// destroyed once, since DestroyNow returns on the flag.
void World::DestroyAtEndOfFrame(SceneObject* object) {
  if (!object) return;
  if (!inFrame_) return DestroyNow(object);
  endOfFrameDestroy_.push_back(object->shared_from_this());
}

// LoadSceneNow looks at this flag on roots only, so a nested object has to leave its parent first.
void World::KeepAcrossScenes(SceneObject* object) {
  if (!object) return;
  if (object->parent_) object->SetParent(nullptr);
  object->dontDestroyOnLoad = true;
}

SceneObject* World::Find(const std::string& name) const {
  for (auto& r : roots_)
    if (auto* found = r->FindDeep(name)) return found;
  return nullptr;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { Scenes()[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return Scenes().count(name) > 0; }
std::vector<std::string> World::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Scenes()) names.push_back(name);
  return names;
}

void World::LoadScene(const std::string& name) {
  if (inFrame_)
    pendingScene_ = name;
  else
    LoadSceneNow(name);
}

// The builder is looked up before anything is destroyed, so an unknown name leaves the current
// scene as it was.
void World::LoadSceneNow(const std::string& name) {
  auto it = Scenes().find(name);
  if (it == Scenes().end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
    return;
  }
  // A copy, because DestroyNow erases from roots_ during the loop.
  auto current = roots_;
  for (auto& r : current)
    if (!r->dontDestroyOnLoad) DestroyNow(r.get());
  sceneName_ = name;
  Log::Info("Loaded scene " + name);
  it->second(*this);
}

void World::CollectActive(const SceneObject& object, ActiveLists& out) const {
  if (!object.active_ || object.destroyed_) return;
  for (auto& c : object.components_) {
    if (!c->enabled_ || c->destroyed_) continue;
    const ActiveEntry entry{c, c.get()};
    out.all.push_back(entry);
    if (c->hooks_ & Component::kUpdateHook) out.update.push_back(entry);
    if (c->hooks_ & Component::kFixedUpdateHook) out.fixedUpdate.push_back(entry);
    if (!c->started_) out.starting.push_back(entry);
  }
  for (auto& child : object.children_) CollectActive(*child, out);
}

// A phase holds its own pointer to the lists it walks. When a hook changes the tree and lists are
// asked for again, a new set is made and the walk goes on over the old one.
std::shared_ptr<World::ActiveLists> World::CurrentLists() {
  if (!lists_ || lists_->version != hierarchyVersion_ || listsStale_) {
    // Lists no phase is walking are refilled in place, keeping their storage (an object shown
    // and hidden every few frames allocates nothing).
    auto lists = lists_ && lists_.use_count() == 1 ? lists_ : std::make_shared<ActiveLists>();
    lists->all.clear(), lists->update.clear(), lists->fixedUpdate.clear(), lists->starting.clear();
    lists->version = hierarchyVersion_;
    for (auto& r : roots_) CollectActive(*r, *lists);
    lists_ = std::move(lists);
    listsStale_ = false;
  }
  return lists_;
}

Component* World::Due(const ActiveLists& lists, const ActiveEntry& entry) const {
  // Nothing was added, destroyed, moved, shown, hidden or switched since the lists were made.
  if (lists.version == hierarchyVersion_) return entry.component;
  // The raw pointer may dangle once the version has moved, so only the weak one is used from here.
  auto c = entry.weak.lock();
  if (!c || !c->IsAlive() || !c->enabled_ || !c->gameObject()->activeInHierarchy()) return nullptr;
  return c.get();
}

// Negative time counts as 0 and a long stall as 0.1 s. While paused the phases still run, with no
// time passing.
void World::Frame(double dt) {
  inFrame_ = true;
  dt = std::clamp(dt, 0.0, Time::kMaxDeltaTime);
  if (paused_) dt = 0;
  Time::delta_ = dt;
  Time::time_ += dt;
  ++Time::frame_;
  frameRequestedWithin_ = std::numeric_limits<double>::infinity();

  if (inputPhase) inputPhase();

  fixedAccumulator_ += dt;
  // Time left over carries to the next frame: a frame of 0.05 s runs two steps and keeps 0.01, the
  // next one has 0.06 and runs three. The tolerance stops rounding error from delaying a step that
  // is due.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-9) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    const auto lists = CurrentLists();
    for (auto& e : lists->fixedUpdate)
      if (Component* c = Due(*lists, e); c && c->started_) c->onFixedUpdate();
  }

  if (const auto lists = CurrentLists(); !lists->starting.empty()) {
    // A component that an onStart adds is not in this list; it starts in the next frame, and the
    // started_ test keeps onUpdate from reaching it before that.
    for (auto& e : lists->starting)
      if (Component* c = Due(*lists, e); c && !c->started_) {
        c->started_ = true;
        c->onStart();
      }
    if (lists == lists_)  // not rebuilt meanwhile: forget the ones that have started
      std::erase_if(lists->starting, [](const ActiveEntry& e) {
        auto c = e.weak.lock();
        return !c || c->started_;
      });
  }

  {
    const auto lists = CurrentLists();
    for (auto& e : lists->update)
      if (Component* c = Due(*lists, e); c && c->started_) c->onUpdate();
  }

  tweens_.Advance(dt);
  scheduler_.RunDue(Time::time_);
  scheduler_.RunEndOfFrame();

  for (auto& w : endOfFrameDestroy_)
    if (auto o = w.lock()) DestroyNow(o.get());
  endOfFrameDestroy_.clear();
  if (!pendingScene_.empty()) {
    // Emptied before the load, so a scene that the builder itself asks for is kept and loaded at
    // the end of the next frame.
    const std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
  }
  graveyard_.clear();
  inFrame_ = false;

  if (drawPhase) drawPhase();
}

// The earliest request wins: 0.5 and then 0.2 leave 0.2.
void World::RequestFrameWithin(double seconds) {
  frameRequestedWithin_ = std::min(frameRequestedWithin_, std::max(0.0, seconds));
}

void World::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  const auto lists = CurrentLists();
  for (auto& e : lists->all)
    if (auto c = e.weak.lock(); c && c->IsAlive()) c->onPause(paused);
}

// Queues are cleared after the objects, so work that an onDestroy hook adds is dropped as well.
// Registered scenes stay.
void World::Reset() {
  auto current = roots_;
  for (auto& r : current) DestroyNow(r.get());
  roots_.clear();
  graveyard_.clear();
  endOfFrameDestroy_.clear();
  pendingScene_.clear();
  sceneName_.clear();
  scheduler_.Clear();
  tweens_.Clear();
  lists_.reset();
  HierarchyChanged();
  fixedAccumulator_ = 0;
  paused_ = false;
  inFrame_ = false;
  inputPhase = nullptr;
  drawPhase = nullptr;
  Time::time_ = 0;
  Time::delta_ = 0;
  Time::frame_ = 0;
}

}  // namespace platform

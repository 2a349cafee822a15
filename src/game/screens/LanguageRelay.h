#pragma once
// A change of language shows at once: every panel and difficulty entry that has already put its
// texts in place puts them in place again, in the new language. Panels that have not started
// yet read the new language when they do.
namespace screens {

void RelayLanguage();

}  // namespace screens

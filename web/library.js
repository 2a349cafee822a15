// JS linked into skewers.js: SDL's own JS for the web (audio that starts at the first touch,
// audio callbacks) calls these Emscripten helpers, which are only linked in when asked for.
mergeInto(LibraryManager.library, {
  skewers_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  skewers_keep_sdl_helpers: function () {},
});

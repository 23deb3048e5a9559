// The first statement of strumo.js, put before the code the build's
// JavaScript optimiser rewrites (--extern-pre-js), so that the whole script
// runs in strict mode, the page's code (Page.js, WebFiles.js) with it: a
// 'use strict' of theirs would stand in the middle of the file, and the
// optimiser of emscripten 3.1.6 turns every one it reads into `null;`.
'use strict';

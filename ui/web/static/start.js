'use strict';
// Starts Strumo in the page, or sends a browser that cannot write to a file
// on the disk to the page that says so. Strumo writes each finished line into
// the file the user picked: without the file pickers it would keep the
// tablature nowhere, so it does not start at all.
(function () {
    const canWriteFiles =
        window.isSecureContext &&
        typeof window.showOpenFilePicker === 'function' &&
        typeof window.showSaveFilePicker === 'function';
    if (!canWriteFiles) {
        location.replace('unsupported.html');
        return;
    }

    let started = false;
    let failed = false;

    // Whatever stops the start (the script missing or broken, the .wasm
    // missing, cut short or corrupt, a browser that will not compile it)
    // ends in the same French words, with what to do, instead of a page
    // that stays black. The words are the document's own (index.html),
    // which the style sheet shows there when even this script never ran.
    const failure = document.getElementById('LoadFailure');
    failure?.remove();
    function showLoadFailure(why) {
        if (started || failed) return;
        failed = true;
        console.error("Strumo n'a pas pu se charger :", why);
        failure.classList.remove('before-start');
        document.body.replaceChildren(failure);
    }

    // Until the program has taken over the window the document paints
    // (it says so with the event strumo-took-over), an error thrown by the
    // program's script or a promise of its start rejected (emscripten ends a
    // failed download, compile or instantiation so) is a start that failed.
    const onError = (event) => showLoadFailure(event.error ?? event.message);
    const onRejection = (event) => showLoadFailure(event.reason);
    function watchStart(onStarted) {
        window.addEventListener('error', onError);
        window.addEventListener('unhandledrejection', onRejection);
        document.addEventListener(
            'strumo-took-over',
            () => {
                if (failed) return;
                started = true;
                window.removeEventListener('error', onError);
                window.removeEventListener('unhandledrejection', onRejection);
                onStarted();
            },
            {once: true}
        );
    }

    // The fonts' files are on their way already, asked for by the document
    // as soon as it was read, and so is the window, which the document
    // paints as soon as they are in: their faces are readied now. The
    // program is asked for once the window has been painted in its fonts,
    // so that neither its download nor its start holds up that first paint
    // (the window takes no input until then); its .wasm beside its script,
    // not once the script runs, and only here: a browser sent to
    // unsupported.html never fetches the program.
    function loadProgram() {
        const fonts = Promise.all([
            document.fonts.load('11px "Liberation Sans"'),
            document.fonts.load('13px "Liberation Mono"'),
        ]).catch(() => undefined);
        const run = () => {
            const wasm = document.createElement('link');
            wasm.rel = 'preload';
            wasm.as = 'fetch';
            wasm.crossOrigin = 'anonymous';
            wasm.href = 'strumo.wasm';
            document.head.appendChild(wasm);
            const program = document.createElement('script');
            program.src = 'strumo.js';
            program.addEventListener('error', () => showLoadFailure('strumo.js'));
            document.head.appendChild(program);
        };
        // A frame's callbacks run before it is painted: the program after it.
        // A page out of sight paints no frames: there it runs at once.
        const afterFrame = () => (document.hidden ? run() : requestAnimationFrame(() => setTimeout(run, 0)));
        fonts.then(afterFrame);
    }

    // The service worker that keeps the folder for offline starts: asked
    // for once the window stands and the page is idle, so that its download
    // of the folder never competes with the first start; it serves the later
    // ones, and a new version, if any, installs behind the running window. A
    // browser that refuses it, or a download that fails, leaves Strumo
    // running, online only.
    function keepForOffline() {
        if (!('serviceWorker' in navigator)) return;
        navigator.serviceWorker
            .register('sw.js', {scope: './', updateViaCache: 'none'})
            .then((registration) => {
                const worker = registration.installing;
                worker?.addEventListener('statechange', () => {
                    if (worker.state === 'redundant')
                        console.warn("Strumo ne pourra pas démarrer hors ligne : sa copie n'a pas pu être faite.");
                });
            })
            .catch((error) => console.warn('Strumo ne pourra pas démarrer hors ligne :', error));
    }
    const whenIdle = (then) => (window.requestIdleCallback ? requestIdleCallback(then) : setTimeout(then, 0));

    watchStart(() => whenIdle(keepForOffline));
    loadProgram();
})();

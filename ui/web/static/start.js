'use strict';
// Starts Strumo in the page, or sends a browser that cannot write to a file
// on the disk to the page that says so. Strumo writes each finished line into
// the file the user picked: without the file pickers it would keep the
// tablature nowhere, so it does not start at all.
(function () {
    const canWriteFiles = window.isSecureContext && typeof window.showOpenFilePicker === 'function' &&
        typeof window.showSaveFilePicker === 'function';
    if (!canWriteFiles) {
        location.replace('unsupported.html');
        return;
    }

    // Resolves once the service worker that keeps the folder for offline
    // starts is active, so that its one download of the folder is over
    // before the window shows; on later starts it is active already and a
    // new version, if any, installs behind the running window. A browser
    // that refuses it, or a download that fails, still starts Strumo, online
    // only.
    function offlineReady() {
        if (!('serviceWorker' in navigator))
            return Promise.resolve();
        return navigator.serviceWorker.register('sw.js', {scope: './'})
            .then((registration) => {
                if (!registration)
                    return undefined;
                const worker = registration.active || registration.installing || registration.waiting;
                return new Promise((resolve) => {
                    const settle = () => {
                        if (worker.state === 'redundant')
                            console.warn('Strumo ne pourra pas démarrer hors ligne : sa copie n\'a pas pu être faite.');
                        if (worker.state === 'activated' || worker.state === 'redundant')
                            resolve();
                    };
                    if (worker === registration.active)
                        return resolve();
                    worker.addEventListener('statechange', settle);
                    settle();
                });
            })
            .catch((error) => console.warn('Strumo ne pourra pas démarrer hors ligne :', error));
    }

    // The bundled faces and the program's .wasm, asked for now, beside the
    // script that will need them rather than after it: the window is then
    // laid out once, in its own fonts, and the .wasm is compiled as soon as
    // the script asks for it. Nothing waits for them here.
    function fetchAhead() {
        document.fonts.load('11px "Liberation Sans"').catch(() => undefined);
        document.fonts.load('13px "Liberation Mono"').catch(() => undefined);
        const wasm = document.createElement('link');
        wasm.rel = 'preload';
        wasm.as = 'fetch';
        wasm.crossOrigin = 'anonymous';
        wasm.href = 'strumo.wasm';
        document.head.appendChild(wasm);
    }

    function showLoadFailure() {
        const message = document.createElement('p');
        message.className = 'load-failure';
        message.setAttribute('role', 'alert');
        message.textContent = 'Strumo n\'a pas pu se charger. Vérifiez la connexion au réseau, puis rechargez la page.';
        document.body.replaceChildren(message);
    }

    function loadProgram() {
        const program = document.createElement('script');
        program.src = 'strumo.js';
        program.addEventListener('error', showLoadFailure);
        document.head.appendChild(program);
    }

    fetchAhead();
    offlineReady().then(loadProgram);
})();

'use strict';
// Loaded into every test page before the page's own scripts: the browser's
// file pickers, which no test can drive in a headless browser, replaced by
// functions that hand out files of the page's origin-private file system, as
// queued by the test. Everything after the choice runs as for a person: the
// page gets real file handles, whose calls are watched (was the pointer busy?)
// and, when the test asks, made to fail as a browser's can.
(() => {
    const state = {
        picks: [], // names to answer the next pickers with; '' cancels
        unanswered: [], // pickers nobody answered in advance
        failures: new Map(), // file name -> {step, error}
        busyAtCalls: [], // whether the pointer showed busy at each file call
        offered: '', // the name the last picker was offered: the file it starts at
        slowNextWrite: false, // the next write waits for the test's inputs, and half a second
        writing: false, // a slow write is waiting
        release: () => {}, // lets it go on
    };
    Object.defineProperty(window, '__strumoTest', {value: state});

    const busyNow = () => {
        const form = document.getElementById('Form1');
        if (!form) return false;
        const cursor = getComputedStyle(form).cursor;
        return cursor === 'progress' || cursor === 'wait';
    };

    // A write on a slow medium: it lasts half a second at least, and until
    // the test has sent what a person does meanwhile.
    const slowly = (run) => {
        state.slowNextWrite = false;
        const started = performance.now();
        const sent = new Promise((resolve) => {
            state.release = () => {
                state.writing = false;
                resolve();
            };
        });
        state.writing = true;
        const halfSecond = () => new Promise((resolve) => setTimeout(resolve, 500 - (performance.now() - started)));
        return sent.then(halfSecond).then(run);
    };

    // One call on the file: noted, then made to fail when the test asked so.
    const call = (name, step, run) => {
        state.busyAtCalls.push(busyNow());
        const failure = state.failures.get(name);
        if (failure && failure.step === step)
            return Promise.reject(new DOMException(`${step} refused by the test`, failure.error));
        if (step === 'write' && state.slowNextWrite) return slowly(run);
        return run();
    };

    const watchedWritable = (name, writable) =>
        new Proxy(writable, {
            get(target, key) {
                if (key === 'write' || key === 'seek' || key === 'truncate' || key === 'close')
                    return (...args) => call(name, key, () => target[key](...args));
                const value = Reflect.get(target, key, target);
                return typeof value === 'function' ? value.bind(target) : value;
            },
        });

    const watchedHandle = (handle) =>
        new Proxy(handle, {
            get(target, key) {
                if (key === 'createWritable')
                    return (...args) =>
                        call(target.name, 'createWritable', () => target.createWritable(...args)).then((writable) =>
                            watchedWritable(target.name, writable)
                        );
                if (key === 'getFile') return () => call(target.name, 'getFile', () => target.getFile());
                if (key === 'queryPermission' || key === 'requestPermission')
                    return (...args) => {
                        // A permission withdrawn: the browser answers 'prompt' or 'denied'.
                        const failure = state.failures.get(target.name);
                        if (failure && failure.step === 'permission') return Promise.resolve(failure.error);
                        return target[key](...args);
                    };
                const value = Reflect.get(target, key, target);
                return typeof value === 'function' ? value.bind(target) : value;
            },
        });

    const pick = async (options) => {
        const startIn = options && options.startIn;
        state.offered =
            startIn && typeof startIn === 'object' ? startIn.name : (options && options.suggestedName) || '';
        if (state.picks.length === 0) {
            state.unanswered.push(options ?? {});
            throw new DOMException('a file picker the test did not answer', 'AbortError');
        }
        const name = state.picks.shift();
        if (name === '') throw new DOMException('The user aborted a request.', 'AbortError');
        const root = await navigator.storage.getDirectory();
        return watchedHandle(await root.getFileHandle(name, {create: true}));
    };

    window.showOpenFilePicker = async (options) => [await pick(options)];
    window.showSaveFilePicker = async (options) => pick(options);
})();

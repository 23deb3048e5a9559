// @ts-check
// The output file's calls in the browser (WebFileSystem.cpp awaits them).
// The files the user picked and the ones open for writing live here, each
// under a small integer the program names it by. Every asynchronous call
// resolves, never rejects: a failure is the DOMException's name, which the
// program maps to its codes; '' is success. The calls are typed in
// ui/web/protocol.d.ts.
Module['strumoFiles'] = (() => {
    /** @typedef {{file: FileSystemFileHandle, size: number, lastModified: number, writeEnd: number}} OpenFile */
    /** @type {Map<number, FileSystemFileHandle>} */
    const picked = new Map(); // key -> the file
    /** @type {Map<number, OpenFile>} */
    const open = new Map(); // handle -> the file, as this program's last write left it
    let nextNumber = 1;

    // Exclusive: a second writer of the file in this browser (another tab) is
    // refused while one writes, where by default each would write its own copy
    // and the last to close would put its copy over the other's block.
    const streamOptions = {keepExistingData: true, mode: 'exclusive'};

    const nameOf = (error) => (error && typeof error.name === 'string' && error.name) || 'UnknownError';

    // Write permission: granted, or asked for while a person's click still
    // counts as one (the browser shows its question then); '' once granted.
    // A question the person dismissed, or refused, refuses the write. Asked
    // without that click, the browser throws: the write itself then asks, or
    // says what is wrong.
    async function writable(file) {
        if (typeof file.queryPermission !== 'function') return '';
        const mode = {mode: 'readwrite'};
        let state = await file.queryPermission(mode);
        if (state === 'prompt' && typeof file.requestPermission === 'function') {
            try {
                state = await file.requestPermission(mode);
            } catch (error) {
                return '';
            }
        }
        return state === 'granted' ? '' : 'PermissionWithdrawn';
    }

    // Remembers the file as this program's own last write left it.
    async function remember(entry) {
        const now = await entry.file.getFile();
        entry.size = now.size;
        entry.lastModified = now.lastModified;
    }

    return {
        // The key of a file the user picked.
        adopt(file) {
            const key = nextNumber++;
            picked.set(key, file);
            return key;
        },

        // The file picked under `key`; null for none.
        pickedFile(key) {
            return picked.get(key) || null;
        },

        // The picked file `key`, opened for appending: { error, handle, size }.
        async open(key) {
            const file = picked.get(key);
            if (!file) return {error: 'NotFoundError'};
            try {
                const refused = await writable(file);
                if (refused) return {error: refused};
                const entry = {file, size: 0, lastModified: 0, writeEnd: -1};
                await remember(entry);
                const handle = nextNumber++;
                open.set(handle, entry);
                return {error: '', handle, size: entry.size};
            } catch (error) {
                return {error: nameOf(error)};
            }
        },

        // True when the file is no longer what this program's last write left.
        async changed(handle) {
            const entry = open.get(handle);
            if (!entry) return false;
            try {
                const now = await entry.file.getFile();
                return now.size !== entry.size || now.lastModified !== entry.lastModified;
            } catch (error) {
                // Gone or unreadable: the write that follows says what is wrong.
                return false;
            }
        },

        async size(handle) {
            const entry = open.get(handle);
            if (!entry) return -1;
            try {
                return (await entry.file.getFile()).size;
            } catch (error) {
                return -1;
            }
        },

        writeEnd(handle) {
            const entry = open.get(handle);
            return entry ? entry.writeEnd : -1;
        },

        // The `count` bytes that end the file's first `size` bytes, or null.
        async readTail(handle, size, count) {
            const entry = open.get(handle);
            if (!entry) return null;
            try {
                const now = await entry.file.getFile();
                if (now.size < size || count > size) return null;
                return new Uint8Array(await now.slice(size - count, size).arrayBuffer());
            } catch (error) {
                return null;
            }
        },

        // Appends `bytes` at the file's end, all of them or none: the browser
        // puts the stream's copy in the file's place only at close().
        async append(handle, bytes) {
            const data = bytes.slice(); // out of the program's memory before any await
            const entry = open.get(handle);
            if (!entry) return 'InvalidStateError';
            let stream = null;
            try {
                const refused = await writable(entry.file);
                if (refused) return refused;
                const end = (await entry.file.getFile()).size;
                stream = await entry.file.createWritable(streamOptions);
                await stream.seek(end);
                await stream.write(data);
                await stream.close();
                stream = null;
                entry.writeEnd = end + data.length;
            } catch (error) {
                if (stream) await stream.abort().catch(() => {});
                return nameOf(error);
            }
            try {
                await remember(entry);
            } catch (error) {
                // The block is in; the next one finds the file changed and opens it afresh.
            }
            return '';
        },

        async cutBack(handle, size) {
            const entry = open.get(handle);
            if (!entry) return 'InvalidStateError';
            let stream = null;
            try {
                stream = await entry.file.createWritable(streamOptions);
                await stream.truncate(size);
                await stream.close();
                stream = null;
                await remember(entry);
                return '';
            } catch (error) {
                if (stream) await stream.abort().catch(() => {});
                return nameOf(error);
            }
        },

        close(handle) {
            open.delete(handle);
        },
    };
})();

// @ts-check
// The page's side of Strumo's window (Windows.cpp, TableWindow.cpp): the
// field rule's calls, the boxes, the prompt for the output file, the live
// region, and the input handed to the program's event loop one at a time,
// what came while a command ran held and handed on after it, in order.
// The build writes the windows from the tables into the page's document;
// what the elements do is written on them as data-* attributes, read here,
// under the names the build shares with the program (strumoNames). Every
// asynchronous call resolves, never rejects: the program waits for it with
// Asyncify.
// Written for the JavaScript optimiser of emscripten 3.1.6, which mangles
// destructuring, '??' and object spread: none of them here. The calls
// between the program and the page are typed in protocol.d.ts.
Module['strumoPage'] = (() => {
    const names = Module['strumoNames'];
    let form = null; // Form1, once the program has taken it over
    let live = null; // the status's live region
    let title = '';
    let words = null; // the page's own texts, from the program's table (prepare)
    let waiting = null; // the event loop's resolver while it waits for input
    let closed = false;
    let replaying = false; // a held input is being done again
    let handed = ''; // what the input being done again hands the program
    // The status the running command set last, told once it gives the page
    // back to the person: as it ends, or after the box it opens; null when
    // there is none to tell.
    let untold = null;

    // ---- Fields: which part of each new text stays in view.

    // A click rewrites up to fourteen fields, and each scroll lays the page out
    // again: the scrolls wait until the command gives the page back (it then
    // waits for input, a box or a file call), and share one layout.
    const scrolls = new Map(); // field -> whether its end stays in view
    function scrollFields() {
        for (const entry of scrolls) entry[0].scrollLeft = entry[1] ? entry[0].scrollWidth : 0;
        scrolls.clear();
    }

    // ---- Busy: no input reaches a window while a command runs; it is held
    // and handed on once the command has run to its end, in order, as the
    // desktop's event loop does (ui/layout/InputOrder.h).

    // The style sheet gives the busy pointer to the window and everything in
    // it while aria-busy is true: one attribute, not a style per element.
    function setBusy(busy) {
        if (!form) return;
        form.setAttribute('aria-busy', busy ? 'true' : 'false');
        if (!busy) form.removeAttribute('data-file-call');
    }

    const busy = () => waiting === null;

    // Hands `input` to the event loop: while it waits, or as what the held
    // input being done again amounts to.
    function deliver(input) {
        if (closed) return false;
        if (replaying) {
            handed = input;
            return true;
        }
        if (busy()) return false;
        const resolve = waiting;
        waiting = null;
        setBusy(true);
        resolve([input]);
        return true;
    }

    const held = new Map(); // number -> what the input does, done again
    let heldCount = 0;
    const arrived = []; // '#' and the number of each input held since the event loop last waited

    // A box of the program's own has the page's input while it is open.
    const inModalBox = (target) => Boolean(target && target.closest && target.closest('dialog[aria-modal="true"]'));

    // While a command runs, the windows' `event` is held instead: `again`
    // does later what the event does now. False when nothing runs.
    function hold(event, again) {
        if (!busy() || replaying || closed || inModalBox(event.target)) return false;
        event.preventDefault();
        event.stopPropagation();
        held.set(heldCount, again);
        arrived.push(names['held'] + heldCount);
        ++heldCount;
        return true;
    }

    // The mouse would move the focus at once: it moves when the held click is done.
    function onMouseDown(event) {
        if (busy() && !replaying && !closed && !inModalBox(event.target)) event.preventDefault();
    }

    // Out of sight, still in the accessibility tree.
    function hideFromSight(element) {
        Object.assign(element.style, {
            position: 'absolute',
            width: '1px',
            height: '1px',
            overflow: 'hidden',
            clipPath: 'inset(50%)',
            whiteSpace: 'nowrap',
        });
    }

    // ---- Boxes: modal dialogs of the page.

    function make(tag, id, text) {
        const element = document.createElement(tag);
        if (id) element.id = id;
        if (text !== undefined) element.textContent = text;
        return element;
    }

    // A modal box `id` captioned `caption`, its text in `<id>-Text`, with
    // `buttons` ([id suffix, caption, answer]); the first is its default.
    // `kind` ('question', 'error' or 'prompt') is the style sheet's, for the
    // box's sign.
    // A dialog, not an alert dialog: a screen reader speaks an alert as it
    // appears, then the dialog the focus enters, then its heading, the same
    // text three times; a dialog is spoken once, by its caption and text,
    // with the focused button.
    function makeBox(id, kind, caption, buttons) {
        const box = make('dialog', id);
        box.className = `message-box ${kind}`;
        box.setAttribute('role', 'dialog');
        box.setAttribute('aria-modal', 'true');
        const heading = make('h2', `${id}-Caption`, caption);
        const text = make('p', `${id}-Text`);
        box.setAttribute('aria-labelledby', heading.id);
        box.setAttribute('aria-describedby', text.id);
        const row = make('div');
        row.className = 'buttons';
        for (const each of buttons) {
            const button = make('button', `${id}-${each[0]}`, each[1]);
            button.type = 'button';
            button.addEventListener('click', () => box.close(each[2]));
            row.append(button);
        }
        box.append(heading, text, row);
        document.body.append(box);
        return box;
    }

    // What the status field shows, as a new node, so that the same status
    // twice is told twice. A status set during a file call is not told then:
    // the call may end in a box, and a status heard before its box was heard
    // again after it.
    function tellUntold() {
        if (!live || untold === null) return;
        live.replaceChildren(make('p', '', untold));
        untold = null;
    }

    // Shows `box` until it is closed; its answer, '' for Escape. A modal box
    // hides the rest of the page from screen readers, which tell the status
    // as the page comes back: the status the running command set goes into
    // the live region once the box has made it inert, so that it is told
    // once, after the box, as on the desktop; a status of an earlier command
    // goes. The box stands where the page's default puts it until the
    // program places it (placeBox).
    function runBox(box, focus) {
        if (live) live.replaceChildren();
        return new Promise((resolve) => {
            box.returnValue = '';
            box.addEventListener('close', () => resolve(box.returnValue), {once: true});
            box.showModal();
            tellUntold();
            document.getElementById(focus).focus();
        });
    }

    // ---- The prompt for the output file, and the browser's pickers.

    // The picker `how` ('open' or 'new'), offering the file picked under
    // `offeredKey`, if any: it starts at that file, and a new file takes its
    // name until another is typed. A browser's picker takes no preset path.
    async function pick(how, offeredKey) {
        // Looked up now, so that a test page may stand its own in.
        /** @type {(options: FilePickerOptions) => Promise<FileSystemFileHandle | FileSystemFileHandle[]>} */
        const picker = how === 'new' ? window.showSaveFilePicker : window.showOpenFilePicker;
        if (typeof picker !== 'function') return {error: 'NotSupportedError'};
        try {
            const offered = Module['strumoFiles'].pickedFile(offeredKey);
            const options = {id: 'strumo-output', startIn: offered || 'documents'};
            if (how !== 'new') options.multiple = false;
            else if (offered) options.suggestedName = offered.name;
            const picked = await picker.call(window, options);
            const file = Array.isArray(picked) ? picked[0] : picked;
            if (!file || file.kind !== 'file') return {error: 'TypeMismatchError'};
            // The question for writing comes with the choice, while the click on
            // the prompt still counts; the first write asks again if need be.
            if (typeof file.requestPermission === 'function')
                await file.requestPermission({mode: 'readwrite'}).catch(() => {});
            return {error: '', key: Module['strumoFiles'].adopt(file), name: file.name};
        } catch (error) {
            // Escape, or the picker closed: the dialog cancelled.
            if (error && error.name === 'AbortError') return null;
            return {error: (error && error.name) || 'UnknownError'};
        }
    }

    // ---- Keyboard, as on the desktop: Tab and Shift+Tab round the window's
    // controls, the arrows round a panel's; what Enter and the letters click is
    // written on each control (and on the window) from the program's rules,
    // and the focus stays where it is. Each window answers only to its own
    // letters.

    // The window that holds `element`: the About box while open, else Form1.
    function windowOf(element) {
        const about = /** @type {HTMLDialogElement} */ (document.getElementById(names['aboutBox']));
        if (about && about.open && element && about.contains(element)) return about;
        return form;
    }

    /** @returns {element is HTMLInputElement} */
    const isField = (element) => element && element.tagName === 'INPUT' && element.type === 'text';

    function focusable(id) {
        const element = document.getElementById(id);
        if (!element) return null;
        return element.tagName === 'LABEL' ? element.querySelector('input') : element;
    }

    // The window's controls that take the focus, in tab order.
    function focusables(win) {
        return Array.from(win.querySelectorAll('button, input')).filter(
            (e) => !e.disabled && e.getClientRects().length
        );
    }

    // Focus from the keyboard: a text field reached so has its text selected.
    function focusFromKeyboard(element) {
        if (!element) return;
        element.focus();
        if (isField(element)) element.select();
    }

    // The control the keyboard is on: a check box's focus is on the box in
    // its label, which carries the control's id.
    function controlOf(target) {
        return target && target.closest ? target.closest('[id]') : null;
    }

    // The button a key clicks from `holder`, the control with the focus or the
    // window: data-enter for Enter, data-letters and data-alt-letters
    // ("A=Button2 B=Button3") for the letters; null for none.
    function clickedBy(holder, event) {
        if (event.key === 'Enter') return document.getElementById(holder.getAttribute(names['enter']) || '');
        const list = holder.getAttribute(event.altKey ? names['altLetters'] : names['letters']) || '';
        const letter = `${event.key.toUpperCase()}=`;
        const entry = list.split(' ').find((each) => each.startsWith(letter));
        return entry ? document.getElementById(entry.slice(letter.length)) : null;
    }

    function onKeyDown(event) {
        if (document.querySelector('dialog[open][aria-modal="true"]')) return; // a box has the keyboard
        // An input method's keys are its own: what it ends with is held (onComposition).
        if (event.isComposing || event.keyCode === 229) return;
        // Ctrl and a letter are the browser's (a paste is held as a paste).
        if (event.ctrlKey || event.metaKey) return;
        if (hold(event, keyAgain(event))) return;
        onKey(event);
    }

    // A held key, pressed again where the focus is by then.
    function keyAgain(event) {
        const again = {
            key: event.key,
            altKey: event.altKey,
            shiftKey: event.shiftKey,
            target: null,
            prevented: false,
            preventDefault() {
                this.prevented = true;
            },
        };
        return () => {
            again.target = document.activeElement || document.body;
            onKey(again);
            if (!again.prevented) keyDefault(again);
        };
    }

    // What the browser does with a key the page leaves to it, for a held one:
    // a character typed into a field or rubbed out, the caret moved, a button
    // or a box pressed.
    function keyDefault(event) {
        const target = event.target;
        if (event.altKey) return;
        if (!isField(target)) {
            const box = target.tagName === 'INPUT' && target.type === 'checkbox';
            if (event.key === ' ' && (box || target.tagName === 'BUTTON')) target.click();
            else if (event.key === 'Enter' && target.tagName === 'BUTTON') target.click();
            return;
        }
        const start = target.selectionStart;
        const end = target.selectionEnd;
        const length = target.value.length;
        if (event.key.length === 1) offerText(target, event.key);
        else if (event.key === 'Backspace' && start === end && start > 0)
            target.setRangeText('', start - 1, end, 'end');
        else if (event.key === 'Delete' && start === end && end < length)
            target.setRangeText('', start, end + 1, 'end');
        else if (event.key === 'Backspace' || event.key === 'Delete') target.setRangeText('', start, end, 'end');
        else if (event.key === 'Home' || event.key === 'End') {
            const at = event.key === 'Home' ? 0 : length;
            target.setSelectionRange(at, at);
        } else if (event.key === 'ArrowLeft') {
            const at = start === end ? Math.max(0, start - 1) : start;
            target.setSelectionRange(at, at);
        } else if (event.key === 'ArrowRight') {
            const at = start === end ? Math.min(length, end + 1) : end;
            target.setSelectionRange(at, at);
        }
    }

    function onKey(event) {
        const target = event.target;
        const win = windowOf(target);
        if (!win) {
            event.preventDefault();
            return;
        }
        if (event.key === 'Tab' && !event.altKey) {
            event.preventDefault();
            const list = focusables(win);
            const at = list.indexOf(document.activeElement);
            const step = event.shiftKey ? list.length - 1 : 1;
            focusFromKeyboard(list[at < 0 ? 0 : (at + step) % list.length]);
            return;
        }
        const isLetter = event.key.length === 1 && /\p{L}|\p{N}/u.test(event.key);
        if (isLetter || (event.key === 'Enter' && !event.altKey && !event.shiftKey)) {
            // A letter the rules give no button is typed, in a field; Enter is
            // never the browser's, which would click a focused button itself.
            const button = clickedBy(controlOf(target) || win, event);
            if (button || event.altKey || !isLetter) event.preventDefault();
            if (button) button.click();
            return;
        }
        const control = controlOf(target);
        if (!control || event.altKey || event.shiftKey) return;
        const forward = event.key === 'ArrowRight' || event.key === 'ArrowDown';
        const backward = event.key === 'ArrowLeft' || event.key === 'ArrowUp';
        if ((forward || backward) && control.hasAttribute(names['next'])) {
            event.preventDefault();
            focusFromKeyboard(focusable(control.getAttribute(forward ? names['next'] : names['previous'])));
        }
    }

    function onClick(event) {
        const target = event.target;
        if (hold(event, () => clickAgain(target))) return;
        const button = target.closest && target.closest(`button[${names['command']}]`);
        if (button) deliver(button.id);
    }

    // A held click, done again: the focus where the mouse puts it, then the click.
    function clickAgain(target) {
        const control = target.closest ? target.closest('button, input, label') : null;
        const focus = control && control.tagName === 'LABEL' ? control.querySelector('input') : control;
        if (focus && document.activeElement !== focus) focus.focus();
        target.click();
    }

    // ---- Fields: the field rule (ui/layout/FieldRule.h), run by the program.

    // The program runs the rule as any input, in its event loop: a call into
    // it while it waits would write over the stack of the waiting code.
    const shownTexts = new WeakMap(); // field -> its text before the edit under way
    const fieldEdits = []; // handed to the program, until it takes them, first to last

    // Hands the program a person's edit: the field showed `shown` and would now
    // read `before` and `after` either side of the caret. A paste waits for the
    // rule to put its text in.
    function editField(field, shown, before, after, paste) {
        // Quoted: the program reads them by name.
        const edit = {field: field, shown: shown, before: before.normalize('NFC'), after: after.normalize('NFC')};
        edit['paste'] = paste;
        fieldEdits.push(edit);
        if (!deliver(names['fieldEdit'])) fieldEdits.pop();
    }

    // After a person's edit (typed, an input method's, a drag inside the field).
    function afterEdit(field) {
        if (!shownTexts.has(field)) return;
        const shown = shownTexts.get(field);
        shownTexts.delete(field);
        const caret = field.selectionEnd;
        editField(field, shown, field.value.slice(0, caret), field.value.slice(caret), false);
    }

    // A text field of either window.
    function ruled(field) {
        const win = isField(field) && windowOf(field);
        return win && win.contains(field);
    }

    // Offers `text` in place of the field's selection, as typing or pasting
    // it would: the rule puts in what it keeps (a held key or text, a paste).
    function offerText(field, text) {
        const shown = field.value;
        const before = shown.slice(0, field.selectionStart) + text;
        editField(field, shown, before, shown.slice(field.selectionEnd), true);
    }

    function onBeforeInput(event) {
        const field = event.target;
        const data = event.data;
        // An input method's text is its own until it ends (onComposition).
        if (ruled(field) && typeof data === 'string' && !event.isComposing && hold(event, () => offerText(field, data)))
            return;
        if (form && form.contains(field) && busy() && !replaying) {
            event.preventDefault();
            return;
        }
        if (ruled(field) && !event.isComposing) shownTexts.set(field, field.value);
    }

    function onInput(event) {
        if (ruled(event.target) && !event.isComposing) afterEdit(event.target);
    }

    function onComposition(event) {
        const field = event.target;
        if (!ruled(field)) return;
        if (event.type === 'compositionstart') shownTexts.set(field, field.value);
        else if (!hold(event, compositionAgain(field, event.data))) afterEdit(field);
    }

    // An input method's text that ended while a command ran, handed to the rule
    // once it has: as it stands in the field, or, when the command has written
    // the field anew meanwhile (setFieldText), put in where the caret is now.
    function compositionAgain(field, text) {
        const ended = field.value;
        return () => {
            if (field.value === ended) {
                afterEdit(field);
                return;
            }
            shownTexts.delete(field);
            if (typeof text === 'string' && text) offerText(field, text);
        };
    }

    // A paste or a drop from outside goes in as the rule says (the browser
    // would join the lines).
    function onPasteOrDrop(event) {
        const field = event.target;
        if (!ruled(field)) return;
        const data = event.type === 'paste' ? event.clipboardData : event.dataTransfer;
        if (!data) return;
        const text = data.getData('text/plain');
        const drop = event.type === 'drop';
        if (hold(event, () => pasteInto(field, text, drop))) return;
        event.preventDefault();
        if (windowOf(field) === form && busy()) return;
        pasteInto(field, text, drop);
    }

    function pasteInto(field, text, drop) {
        if (drop) field.focus();
        offerText(field, text);
    }

    return {
        // `texts`: the words of the page's boxes and of its closing, by name.
        prepare(applicationTitle, texts) {
            title = applicationTitle;
            words = texts;
            live = make('div', 'console-live');
            live.setAttribute('role', 'status');
            live.setAttribute('aria-live', 'polite');
            hideFromSight(live);
            document.body.append(live);
            makeBox(names['confirmationBox'], 'question', words['confirmation'], [
                ['OK', words['ok'], 'ok'],
                ['Cancel', words['cancel'], ''],
            ]);
            makeBox(names['errorBox'], 'error', title, [['OK', words['ok'], 'ok']]);
            makeBox(names['filePromptBox'], 'prompt', title, [
                ['Open', words['openFile'], 'open'],
                ['New', words['newFile'], 'new'],
                ['Cancel', words['cancel'], ''],
            ]);
            // The prompt's first button stands for the start-up dialog.
            document.getElementById(`${names['filePromptBox']}-Open`).id = names['fileDialog'];
            document.addEventListener('keydown', onKeyDown, true);
            document.addEventListener('mousedown', onMouseDown, true);
            document.addEventListener('click', onClick, true);
            document.addEventListener('beforeinput', onBeforeInput, true);
            document.addEventListener('input', onInput, true);
            document.addEventListener('compositionstart', onComposition, true);
            document.addEventListener('compositionend', onComposition, true);
            document.addEventListener('paste', onPasteOrDrop, true);
            document.addEventListener('drop', onPasteOrDrop, true);
        },

        // Takes over Form1, which the build painted inert and busy: it is the
        // program's now, busy until the event loop first waits for input.
        // The start script hears that the start went through.
        adopt(element) {
            form = element;
            element.inert = false;
            setBusy(true);
            document.dispatchEvent(new Event('strumo-took-over'));
        },

        watchStatus(field) {
            field.setAttribute('aria-controls', live.id);
        },

        setFieldText(field, text, atEnd) {
            field.value = text;
            // An edit under way (an input method's) now stands on the program's text.
            if (shownTexts.has(field)) shownTexts.set(field, text);
            const at = atEnd ? text.length : 0;
            field.setSelectionRange(at, at);
            if (scrolls.size === 0) queueMicrotask(scrollFields);
            scrolls.set(field, atEnd);
        },

        // Told once the command gives the page back (tellUntold).
        announce(text) {
            untold = text;
        },

        // Each box opens at once, so that the program can place it (placeBox)
        // before it waits for the answer.
        askOkCancel(caption, text) {
            const id = names['confirmationBox'];
            document.getElementById(`${id}-Caption`).textContent = caption;
            document.getElementById(`${id}-Text`).textContent = text;
            return runBox(document.getElementById(id), `${id}-OK`).then((answer) => answer === 'ok');
        },

        showError(text) {
            const id = names['errorBox'];
            document.getElementById(`${id}-Text`).textContent = text;
            return runBox(document.getElementById(id), `${id}-OK`).then(() => undefined);
        },

        // The open message box `id` and the main window it stands over, for the
        // program to centre one on the other: [the window's left, top, width,
        // height in the view, the box's width, height]; null before the window
        // stands.
        boxOverWindow(id) {
            const box = /** @type {HTMLDialogElement} */ (document.getElementById(id));
            if (!form || !box.open) return null;
            const win = form.getBoundingClientRect();
            const area = [win.left, win.top, win.width, win.height].map(Math.round);
            return /** @type {WindowAndBox} */ (area.concat([box.offsetWidth, box.offsetHeight]));
        },

        // Puts the open message box `id` at (left, top) of the view.
        placeBox(id, left, top) {
            const box = document.getElementById(id);
            Object.assign(box.style, {
                position: 'fixed',
                inset: 'auto',
                margin: '0',
                left: `${left}px`,
                top: `${top}px`,
            });
        },

        logError(line) {
            console.error(line);
        },

        // Where a window of the page's own (addCaption) is centred, and the frame
        // the page draws round it: [the main window's left, top, width, height
        // in the view, frame's left, top, right, bottom]. The desktop centres its
        // boxes on the screen the window stands on, so they stand over it: the
        // page's boxes stand over its window, their screen.
        windowFrame() {
            const win = form.getBoundingClientRect();
            return /** @type {WindowFrame} */ (
                [win.left, win.top, win.width, win.height].map(Math.round).concat([3, 23, 3, 3])
            );
        },

        // Puts the window's outer corner, its frame's, at (left, top) of the view.
        placeWindow(box, left, top) {
            Object.assign(box.style, {left: `${left + 3}px`, top: `${top + 23}px`});
        },

        // Visible, in front, where it stands.
        showWindowInFront(box) {
            if (!box.open) box.show();
        },

        // The id of the element of `win` that has the focus; '' when none has.
        focusedIn(win) {
            const focused = document.activeElement;
            return focused && focused !== win && win.contains(focused) ? controlOf(focused).id : '';
        },

        giveFocus(element, selectAll) {
            const target = focusable(element.id);
            target.focus();
            if (selectAll && isField(target)) target.select();
        },

        // A caption bar above the box's client area, as its title bar on the
        // desktop (the style sheet places it), framed as a window of its own in
        // front of Form1 (windowFrame). Screen readers have the caption as the
        // dialog's name already.
        addCaption(box, caption) {
            Object.assign(box.style, {position: 'fixed', inset: 'auto', margin: '0', zIndex: '1'});
            box.style.boxShadow =
                '0 -20px 0 3px var(--look-silver), 0 0 0 3px var(--look-silver), 0 4px 16px rgba(0, 0, 0, 0.5)';
            const bar = make('div', `${box.id}-Caption`, caption);
            bar.setAttribute('aria-hidden', 'true');
            box.style.overflow = 'visible';
            box.prepend(bar);
        },

        // The window's title as the page's heading, where a screen reader's
        // list of headings finds it; the title bar it stands for is the
        // browser's.
        addTitle(win, caption) {
            const heading = make('h1', '', caption);
            hideFromSight(heading);
            heading.style.margin = '0';
            win.prepend(heading);
        },

        // The window's first control in tab order takes the focus.
        showWindow(win) {
            focusFromKeyboard(focusables(win)[0]);
        },

        // The prompt, then the picker its button opens, offering the file picked
        // under `offeredKey` (0: none); null when cancelled.
        async pickFile(dialogTitle, offeredKey) {
            const id = names['filePromptBox'];
            document.getElementById(`${id}-Text`).textContent = dialogTitle;
            const prompt = document.getElementById(id);
            const how = await runBox(prompt, names['fileDialog']);
            if (!how) return null;
            return pick(how, offeredKey);
        },

        // The wait pointer during a file call, over the busy one of the command.
        showBusyPointer(on) {
            if (!form) return;
            if (on) form.setAttribute('data-file-call', 'true');
            else form.removeAttribute('data-file-call');
        },

        closeWindow(element) {
            closed = true;
            element.hidden = true;
            setBusy(false);
            const note = make('p', 'Closed', words['closed']);
            Object.assign(note.style, {color: '#fff', margin: '2em', fontSize: '16px'});
            document.body.append(note);
        },

        // The edit the program is handling, for the rule (its texts composed).
        takeFieldEdit() {
            return fieldEdits.length > 0 ? fieldEdits.shift() : null;
        },

        // The rule's outcome: between the `front` and `behind` characters of the
        // text shown before, `inserted`; when refused, the text shown before.
        keepFieldEdit(edit, refused, front, behind, inserted) {
            const field = edit['field'];
            const shown = edit['shown'];
            if (edit['paste']) {
                if (!refused) field.setRangeText(inserted, front, shown.length - behind, 'end');
                return;
            }
            const kept = refused ? shown : shown.slice(0, front) + inserted + shown.slice(shown.length - behind);
            if (kept === field.value) return;
            field.value = kept;
            const at = refused ? front : front + inserted.length;
            field.setSelectionRange(at, at);
        },

        // The inputs held while the command before ran, or else the next click
        // or field edit: a list of the program's inputs, a held one as '#' and
        // its number.
        nextInput() {
            tellUntold();
            if (arrived.length > 0) return Promise.resolve(arrived.splice(0));
            return new Promise((resolve) => {
                waiting = resolve;
                setBusy(false);
            });
        },

        // Does the held input `number` again, now that the command before it
        // has run to its end; what it hands the program, or ''.
        replay(number) {
            const again = held.get(number);
            held.delete(number);
            handed = '';
            replaying = true;
            try {
                if (again) again();
            } finally {
                replaying = false;
            }
            return handed;
        },
    };
})();

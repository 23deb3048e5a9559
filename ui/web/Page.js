// The page's side of Strumo's window (Windows.cpp, TableWindow.cpp): the
// crossing of texts, the boxes, the prompt for the output file, the live
// region, and the input handed to the program's event loop one at a time.
// The program builds the windows from its tables; what the elements do is
// written on them as data-* attributes, read here. Every asynchronous call
// resolves, never rejects: the program waits for it with Asyncify.
// Written for the build's JavaScript optimiser, which mangles destructuring,
// '??' and object spread: none of them here.
Module['strumoPage'] = (() => {
  let form = null; // Form1, the first window the program places
  let live = null; // the status's live region
  let title = '';
  let fieldLimit = 0;
  let waiting = null; // the event loop's resolver while it waits for input
  let closed = false;

  // ---- Text: the program's Windows-1252 bytes and the page's UTF-16.

  const decoder = new TextDecoder('windows-1252');
  // The characters of bytes 0x80..0x9F, as the browser's own decoder gives them.
  const highBytes = new Map(
    Array.from(decoder.decode(Uint8Array.from({ length: 32 }, (_, i) => 0x80 + i)), (c, i) => [c.codePointAt(0), 0x80 + i]),
  );

  function byteOf(codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xa0 && codePoint <= 0xff)) return codePoint;
    return highBytes.has(codePoint) ? highBytes.get(codePoint) : 0x3f; // '?'
  }

  // ---- Busy: no input reaches a window while a command runs.

  function setCursor(cursor) {
    if (!form) return;
    form.style.cursor = cursor;
    for (const element of form.querySelectorAll('*')) element.style.cursor = cursor;
    if (!cursor) {
      // The help pointer of its row comes back.
      for (const element of form.querySelectorAll('[data-help-pointer]')) element.style.cursor = 'help';
    }
  }

  function setBusy(busy) {
    if (!form) return;
    form.setAttribute('aria-busy', busy ? 'true' : 'false');
    setCursor(busy ? 'progress' : '');
  }

  const busy = () => waiting === null;

  // Hands `input` to the event loop; dropped while a command runs.
  function deliver(input) {
    if (busy() || closed) return false;
    const resolve = waiting;
    waiting = null;
    setBusy(true);
    resolve(input);
    return true;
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
  function makeBox(id, caption, buttons) {
    const box = make('dialog', id);
    box.setAttribute('role', 'alertdialog');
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

  // Shows `box` until it is closed; its answer, '' for Escape.
  function runBox(box, focus) {
    return new Promise((resolve) => {
      box.returnValue = '';
      box.addEventListener('close', () => resolve(box.returnValue), { once: true });
      box.showModal();
      document.getElementById(focus).focus();
    });
  }

  // ---- The prompt for the output file, and the browser's pickers.

  async function pick(how) {
    // Looked up now, so that a test page may stand its own in.
    const picker = how === 'new' ? window.showSaveFilePicker : window.showOpenFilePicker;
    if (typeof picker !== 'function') return { error: 'NotSupportedError' };
    try {
      const options = { id: 'strumo-output', startIn: 'documents' };
      if (how !== 'new') options.multiple = false;
      const picked = await picker.call(window, options);
      const file = Array.isArray(picked) ? picked[0] : picked;
      if (!file || file.kind !== 'file') return { error: 'TypeMismatchError' };
      // The question for writing comes with the choice, while the click on
      // the prompt still counts; the first write asks again if need be.
      if (typeof file.requestPermission === 'function')
        await file.requestPermission({ mode: 'readwrite' }).catch(() => {});
      return { error: '', key: Module['strumoFiles'].adopt(file), name: file.name };
    } catch (error) {
      // Escape, or the picker closed: the dialog cancelled.
      if (error && error.name === 'AbortError') return null;
      return { error: (error && error.name) || 'UnknownError' };
    }
  }

  // ---- Keyboard: Alt+letter, the arrows in a panel, Enter in the About box.

  function scopeOf(target) {
    const about = document.getElementById('AboutBox');
    if (about && about.open && about.contains(target)) return about;
    return form;
  }

  function focusable(id) {
    const element = document.getElementById(id);
    if (!element) return null;
    return element.tagName === 'LABEL' ? element.querySelector('input') : element;
  }

  // The control the keyboard is on: a check box's focus is on the box in
  // its label, which carries the control's id.
  function controlOf(target) {
    return target && target.closest ? target.closest('[id]') : null;
  }

  function onKeyDown(event) {
    if (document.querySelector('dialog[open][aria-modal="true"]')) return; // a box has the keyboard
    const inForm = form && form.contains(event.target);
    if (inForm && busy()) {
      event.preventDefault();
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      const scope = scopeOf(event.target);
      const control = scope && scope.querySelector(`[data-accelerator="${CSS.escape(event.key.toUpperCase())}"]`);
      if (control) {
        event.preventDefault();
        if (control.tagName === 'BUTTON') control.click();
        else focusable(control.id).focus();
      }
      return;
    }
    const control = controlOf(event.target);
    if (!control || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const forward = event.key === 'ArrowRight' || event.key === 'ArrowDown';
    const backward = event.key === 'ArrowLeft' || event.key === 'ArrowUp';
    if ((forward || backward) && control.dataset.next) {
      event.preventDefault();
      focusable(forward ? control.dataset.next : control.dataset.previous).focus();
    } else if (event.key === 'Enter' && control.tagName !== 'BUTTON' && !(form && form.contains(control))) {
      const scope = scopeOf(event.target);
      const button = scope && scope.querySelector('[data-default]');
      if (button) {
        event.preventDefault();
        button.click();
      }
    }
  }

  function onClick(event) {
    const inForm = form && form.contains(event.target);
    if (inForm && busy()) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    const button = event.target.closest && event.target.closest('button[data-command]');
    if (button) deliver(button.id);
  }

  // A person's paste or key that would take a field past the limit is
  // refused, and the program's error box says why.
  function onBeforeInput(event) {
    const field = event.target;
    if (!form || !form.contains(field)) return;
    if (busy()) {
      event.preventDefault();
      return;
    }
    if (field.tagName !== 'INPUT' || field.type !== 'text' || typeof event.data !== 'string') return;
    const selected = field.selectionEnd - field.selectionStart;
    if (field.value.length - selected + event.data.length > fieldLimit) {
      event.preventDefault();
      deliver('!FieldFull');
    }
  }

  return {
    decode(bytes) {
      return decoder.decode(bytes);
    },

    // Composed (NFC) first, so that "e" and a combining accent make one byte.
    encode(text) {
      const bytes = [];
      for (const c of String(text).normalize('NFC')) bytes.push(byteOf(c.codePointAt(0)));
      return Uint8Array.from(bytes);
    },

    prepare(applicationTitle, limit) {
      title = applicationTitle;
      fieldLimit = limit;
      live = make('div', 'console-live');
      live.setAttribute('role', 'status');
      live.setAttribute('aria-live', 'polite');
      live.className = 'visually-hidden';
      Object.assign(live.style, {
        position: 'absolute',
        width: '1px',
        height: '1px',
        overflow: 'hidden',
        clipPath: 'inset(50%)',
        whiteSpace: 'nowrap',
      });
      document.body.append(live);
      makeBox('Confirmation', 'Confirmation', [
        ['OK', 'OK', 'ok'],
        ['Cancel', 'Annuler', ''],
      ]);
      makeBox('ErrorBox', title, [['OK', 'OK', 'ok']]);
      const prompt = makeBox('FilePrompt', title, [
        ['Open', 'Ouvrir un fichier...', 'open'],
        ['New', 'Nouveau fichier...', 'new'],
        ['Cancel', 'Annuler', ''],
      ]);
      // The prompt's first button stands for the start-up dialog.
      document.getElementById('FilePrompt-Open').id = 'OpenDialog1';
      prompt.setAttribute('role', 'dialog');
      document.addEventListener('keydown', onKeyDown, true);
      document.addEventListener('click', onClick, true);
      document.addEventListener('beforeinput', onBeforeInput, true);
    },

    // Puts a window's element in the page; the first is Form1, busy until
    // the event loop first waits for input.
    place(element) {
      document.body.append(element);
      if (!form) {
        form = element;
        setBusy(true);
      }
    },

    watchStatus(field) {
      field.setAttribute('aria-controls', live.id);
    },

    setFieldText(field, text, atEnd) {
      field.value = text;
      const at = atEnd ? text.length : 0;
      field.setSelectionRange(at, at);
      field.scrollLeft = atEnd ? field.scrollWidth : 0;
    },

    // A new node each time, so that the same status twice is told twice.
    announce(text) {
      live.replaceChildren(make('p', '', text));
    },

    askOkCancel(caption, text) {
      document.getElementById('Confirmation-Caption').textContent = caption;
      document.getElementById('Confirmation-Text').textContent = text;
      return runBox(document.getElementById('Confirmation'), 'Confirmation-OK').then((answer) => answer === 'ok');
    },

    showError(text) {
      document.getElementById('ErrorBox-Text').textContent = text;
      return runBox(document.getElementById('ErrorBox'), 'ErrorBox-OK').then(() => undefined);
    },

    logError(what, detail, number) {
      console.error(`Strumo: ${what}${detail ? ` (${detail})` : ''}${number ? ` [${number}]` : ''}`);
    },

    showAboutBox(box, firstTime) {
      if (!box.open) box.show();
      if (firstTime) box.style.margin = 'auto';
      const button = box.querySelector('[data-default]');
      if (button) button.focus();
    },

    // The prompt, then the picker its button opens; null when cancelled.
    async pickFile(dialogTitle) {
      document.getElementById('FilePrompt-Text').textContent = dialogTitle;
      const prompt = document.getElementById('FilePrompt');
      const how = await runBox(prompt, 'OpenDialog1');
      if (!how) return null;
      return pick(how);
    },

    showBusyPointer(on) {
      setCursor(on ? 'wait' : 'progress');
    },

    closeWindow(element) {
      closed = true;
      element.hidden = true;
      setBusy(false);
      const note = make('p', 'Closed', 'Strumo est ferm\u00e9 : vous pouvez fermer cet onglet.');
      Object.assign(note.style, { color: '#fff', margin: '2em', fontSize: '16px' });
      document.body.append(note);
      // The browser lets a page close its tab only when it opened it, or
      // when the tab has shown nothing else; otherwise the note stays.
      window.close();
    },

    // The next click or refused input, once the command before has returned.
    nextInput() {
      return new Promise((resolve) => {
        waiting = resolve;
        setBusy(false);
      });
    },
  };
})();

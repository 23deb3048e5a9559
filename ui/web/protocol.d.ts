// The calls between the program and the page's code, typed once: the C++ of
// ui/web and output/web calls through embind's emscripten::val into
// Module.strumoPage (Page.js) and Module.strumoFiles (WebFiles.js), and
// reads back what they answer. tsc checks both scripts against these types
// (tsconfig.json, the test javascript_types); the C++ calls point here.
//
// Texts are the page's UTF-16 strings: the program's Windows-1252 bytes
// cross at Dom::Text and Dom::Bytes (ui/web/Dom.h). Numbers are JavaScript
// numbers, which the program sends and reads as int or double. A call that
// answers a Promise is awaited by the program with Asyncify: the promise
// resolves, never rejects, and a failure is in what it resolves to.

// One of the program's inputs, as the event loop hands them over: a clicked
// button's id (its element's id in the page), '!FieldEdit' for a person's
// edit of a field (takeFieldEdit says which), or '#' and the number of an
// input held while a command ran (replay does it again).
type ProgramInput = string;

// A message box of the page's own (Page.js makes them in prepare), by id:
// PageNames' confirmationBox, errorBox or filePromptBox.
type BoxId = string;

// Form1's rectangle in the view, in pixels, and an open box's outer size.
type WindowAndBox = [left: number, top: number, width: number, height: number, boxWidth: number, boxHeight: number];
// Form1's rectangle in the view, and the width of the frame the page draws
// round a window of its own, at each side.
type WindowFrame = [
    left: number,
    top: number,
    width: number,
    height: number,
    frameLeft: number,
    frameTop: number,
    frameRight: number,
    frameBottom: number,
];

// A person's edit of a field, for the field rule (ui/layout/FieldRule.h).
// The program reads `shown`, `before` and `after` by name, then hands the
// edit back whole to keepFieldEdit: Page.js quotes the names, which the
// build's optimiser would shorten otherwise.
interface FieldEdit {
    field: HTMLInputElement;
    // The field's text before the edit.
    shown: string;
    // What would stand before and after the caret once edited, composed (NFC).
    before: string;
    after: string;
    // A paste or a typed-again key: the rule puts its text in itself.
    paste: boolean;
}

// The output file's picker: `error` '' with the picked file's key (for
// StrumoFiles) and name, or the DOMException's name (DomErrorCodes.h).
interface PickedFile {
    error: string;
    key?: number;
    name?: string;
}

// A picked file opened for appending: `error` '' with its handle and size in
// bytes, or the DOMException's name.
interface OpenedFile {
    error: string;
    handle?: number;
    size?: number;
}

// The page's own words, from the program's table of texts (StartUp.cpp).
interface PageWords {
    confirmation: string;
    ok: string;
    cancel: string;
    openFile: string;
    newFile: string;
    closed: string;
}

// The names the page shares with the program, written by the build
// (PageMarkup.cpp) into PageNames.js, a --pre-js before Page.js.
interface PageNames {
    mainWindow: string;
    aboutBox: string;
    fileDialog: string;
    enter: string;
    letters: string;
    altLetters: string;
    next: string;
    previous: string;
    command: string;
    fieldEdit: string;
    held: string;
    confirmationBox: string;
    errorBox: string;
    filePromptBox: string;
}

// What ui/web/*.cpp calls (Dom::Page()).
interface StrumoPage {
    // Once, before the windows are taken over: the boxes in the words the
    // program's table gives them, the live region, the input's listeners.
    prepare(applicationTitle: string, words: PageWords): void;
    // Takes over Form1, which the build painted inert and busy.
    adopt(element: HTMLElement): void;
    // The status field, whose changes the live region tells.
    watchStatus(field: HTMLInputElement): void;
    // The program's text into a field, its caret at the start or the end.
    setFieldText(field: HTMLInputElement, text: string, atEnd: boolean): void;
    // The status to tell once the command gives the page back.
    announce(text: string): void;
    // The confirmation box, opened at once; true for OK.
    askOkCancel(caption: string, text: string): Promise<boolean>;
    // The error box, opened at once; resolves when closed.
    showError(text: string): Promise<void>;
    // For centring the open box `id` over Form1; null before Form1 stands.
    boxOverWindow(id: BoxId): WindowAndBox | null;
    placeBox(id: BoxId, left: number, top: number): void;
    // A line in the browser's console.
    logError(line: string): void;
    // Where a window of the page's own (the About box) is centred, and its frame.
    windowFrame(): WindowFrame;
    placeWindow(box: HTMLDialogElement, left: number, top: number): void;
    showWindowInFront(box: HTMLDialogElement): void;
    // The id of the element of `win` that has the focus; '' when none has.
    focusedIn(win: HTMLElement): string;
    // `element` is a control's: a check box's is its label.
    giveFocus(element: HTMLElement, selectAll: boolean): void;
    addCaption(box: HTMLDialogElement, caption: string): void;
    addTitle(win: HTMLElement, caption: string): void;
    showWindow(win: HTMLElement): void;
    // The prompt and the browser's picker, offering the file picked under
    // `offeredKey` (0: none); null when cancelled.
    pickFile(dialogTitle: string, offeredKey: number): Promise<PickedFile | null>;
    showBusyPointer(on: boolean): void;
    closeWindow(element: HTMLElement): void;
    // The edit the '!FieldEdit' input stands for; null when none waits.
    takeFieldEdit(): FieldEdit | null;
    // The rule's outcome: between the `front` and `behind` characters of the
    // text shown before, `inserted`; when refused, the text shown before.
    keepFieldEdit(edit: FieldEdit, refused: boolean, front: number, behind: number, inserted: string): void;
    // The inputs held since the program last waited, or else the next one.
    nextInput(): Promise<ProgramInput[]>;
    // Does the held input `number` again; the input it amounts to, or ''.
    replay(number: number): ProgramInput;
}

// What output/web/WebFileSystem.cpp calls (Files()), and Page.js for the
// picked files. A file is named by a small integer: a picked file by its
// key, an open one by its handle. A failure is the DOMException's name
// (DomErrorCodes.h); '' is success.
interface StrumoFiles {
    // The key of a file the user picked.
    adopt(file: FileSystemFileHandle): number;
    // The file picked under `key`; null for none.
    pickedFile(key: number): FileSystemFileHandle | null;
    open(key: number): Promise<OpenedFile>;
    // True when the file is no longer what this program's last write left.
    changed(handle: number): Promise<boolean>;
    // The file's size in bytes; -1 when unknown.
    size(handle: number): Promise<number>;
    // Where this program's last write ended; -1 before any.
    writeEnd(handle: number): number;
    // The `count` bytes that end the file's first `size` bytes, or null.
    readTail(handle: number, size: number, count: number): Promise<Uint8Array | null>;
    // Appends all of `bytes` (a view of the program's memory) or none.
    append(handle: number, bytes: Uint8Array): Promise<Uint8Array | null>;
    cutBack(handle: number, size: number): Promise<Uint8Array | null>;
    close(handle: number): void;
}

// emscripten's Module, as the program's scripts (--pre-js) find it.
declare var Module: {
    strumoNames: PageNames;
    strumoPage: StrumoPage;
    strumoFiles: StrumoFiles;
};

// What the browser offers beyond TypeScript's DOM types: the File System
// Access API's pickers and permissions, which the page tests for before use.
interface FileSystemHandlePermissionDescriptor {
    mode?: 'read' | 'readwrite';
}
interface FileSystemHandle {
    queryPermission?(descriptor?: FileSystemHandlePermissionDescriptor): Promise<PermissionState>;
    requestPermission?(descriptor?: FileSystemHandlePermissionDescriptor): Promise<PermissionState>;
}
interface FilePickerOptions {
    id?: string;
    startIn?: FileSystemHandle | string;
    suggestedName?: string;
    multiple?: boolean;
}
interface Window {
    showOpenFilePicker?(options?: FilePickerOptions): Promise<FileSystemFileHandle[]>;
    showSaveFilePicker?(options?: FilePickerOptions): Promise<FileSystemFileHandle>;
}

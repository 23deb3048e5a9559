#pragma once

#include "tests/scenarios/WindowProbe.h"
#include "tests/web/BrowserDriver.h"

// The window probe of the page: the real page in Debian's Chromium, a fresh
// one for each probe, acted on as a person does (a mouse click on the
// element, keys pressed, a paste through the clipboard) and read through the
// DOM and the browser's accessibility tree. Each control is the element whose
// id is its table name ("AboutBox-" before the About box's). The file dialog
// is the browser's picker, answered with the origin-private file named after
// the path; the scenario's files are those of the page's origin.
class TWebProbe : public TWindowProbe {
public:
    enum class TBrowser : unsigned char {
        Plain,          // the page alone, its service worker kept out
        WithWorker,     // the page's service worker runs, as for a person
        WithoutFileApi, // no file pickers, as in Firefox or Safari
    };
    explicit TWebProbe(TBrowser browser = TBrowser::Plain);
    ~TWebProbe() override;

    void Start(const std::string &outputPath) override;
    bool IsShown(std::string_view window) const override;
    std::string ActiveWindow() const override;
    TRect GeometryOf(std::string_view window, std::string_view control) const override;
    TRect PlaceOf(std::string_view window) const override;
    TRect ScreenArea() const override;
    void MoveWindow(std::string_view window, int left, int top) override;
    std::string TextOf(std::string_view window, std::string_view control) const override;
    std::u16string ShownText(std::string_view window, std::string_view control) const override;
    bool IsTicked(std::string_view window, std::string_view control) const override;
    void PasteUnicode(std::string_view window, std::string_view control, std::u16string_view text) override;
    void TypeUnicode(std::u16string_view text) override;
    void Click(std::string_view window, std::string_view control) override;
    void CloseFromTitleBar(std::string_view window) override;
    void Focus(std::string_view window, std::string_view control) override;
    std::string FocusedControl() const override;
    void Press(TKey key) override;
    void PressLetter(char letter, bool alt) override;
    std::string SelectedText(std::string_view window, std::string_view control) const override;
    void ClickDuringNextWrite(std::string_view window, std::string_view control) override;
    void PressLetterDuringNextWrite(char letter, bool alt) override;
    void AnswerNextFileDialog(const std::string &path) override;
    std::string OfferedNameOfLastFileDialog() const override;
    void AnswerNextConfirmation(bool ok) override;
    std::vector<TShownBox> TakeShownBoxes() override;
    std::string VisibleText(std::string_view window, std::string_view control) const override;
    std::string SpokenName(std::string_view window, std::string_view control) const override;
    std::string SpokenDescription(std::string_view window, std::string_view control) const override;
    std::vector<bool> TakeBusyAtFileCalls() override;
    bool PointerBusy() const override;
    std::filesystem::path FileFolder(const std::filesystem::path &disk) const override;
    std::string FileBytes(const std::filesystem::path &path) const override;
    std::string CannotHold(std::string_view scenario) const override;

    // What only the page's own tests ask.
    // The element's id: the window's name, or its control's.
    static std::string ElementOf(std::string_view window, std::string_view control = {});
    // The computed background colour as red, green, blue and alpha, 0 to 255.
    std::vector<int> BackgroundOf(std::string_view window, std::string_view control) const;
    // The mouse pointer over the control, by its CSS name ("help", "default").
    std::string PointerOf(std::string_view window, std::string_view control) const;
    struct TFontSeen {
        std::string Family; // the first of the element's font families
        bool Bundled;       // a face the page brought, loaded
        bool FixedPitch;    // all its letters one width
    };
    TFontSeen FontOf(std::string_view window, std::string_view control) const;
    // Writes `bytes` over the file `name`, as another program saving it would.
    void WriteFile(const std::string &name, const std::string &bytes);
    // Makes every `step` ("createWritable", "write", "close", "getFile", or
    // "permission" for the permission asked again) on the file `name` fail
    // with the DOMException named `error` ("prompt" or "denied" for a
    // permission); an empty step heals the file.
    void MakeFileFail(const std::string &name, std::string_view step, std::string_view error);
    // Every request the page and its worker made since the page was ready
    // (since it was asked for, without the file API) or since the last call,
    // and each its server was asked.
    std::vector<std::string> TakeRequests();
    // The lines the page wrote to the browser's console as errors since it
    // was ready or since the last call, first to last.
    std::vector<std::string> TakeConsoleErrors();
    // While the next write runs, an input method composes `text` where the
    // focus is and ends it, as a person's does (with ClickDuringNextWrite).
    void ComposeDuringNextWrite(std::u16string_view text);
    // Has the page fetch `path` of its own folder.
    void Fetch(const std::string &path);
    // How the status is told: the status field's aria-live, its live
    // region's, and the region's text.
    std::vector<std::string> StatusTold() const;
    struct TDocument {
        std::string Path, Language, Text;
    };
    // The document the browser shows.
    TDocument Document() const;
    // The text the page's element `id` shows.
    std::string ElementText(const std::string &id) const;
    // What the page keeps in the browser besides its own folder:
    // "localStorage:<key>", "indexedDB:<name>", "opfs:<file>", "cache:<path>"...
    std::vector<std::string> Stored() const;
    // What axe-core finds wrong in the page as it stands, by every rule it
    // runs: "<rule> <element>" for each element a rule fails.
    std::vector<std::string> Audit() const;
    // Has each box the page shows from now on audited before it is answered;
    // TakeBoxAudits gives "<box> <rule> <element>" for each violation found.
    void AuditEachBox();
    std::vector<std::string> TakeBoxAudits();

private:
    // The driver that opened the page; throws when it has been replaced.
    TBrowserDriver &Driver() const;

    int Generation = 0; // of the driver that opened the page
    std::string Number; // of the page: another probe's may have taken its place
};

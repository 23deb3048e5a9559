// What a blind guitarist hears of each window, as a French voice says it:
// the names and descriptions the front-end really gives its screen reader,
// spoken by espeak-ng. Two controls that sound alike cannot be told apart, nor
// two strings of one fingering; and a name that does not start with what the
// control shows cannot be said by a person who drives the window by voice.
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/Speech.h"

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// A control a screen reader presents on its own: the labels are read as the
// text around them.
bool PresentedAlone(TControlKind kind)
{
    return kind == TControlKind::Button || kind == TControlKind::CheckBox || kind == TControlKind::Edit ||
           kind == TControlKind::Image;
}

// A caption as the eye reads it: without the '&' of its accelerator.
std::string Shown(std::string caption)
{
    std::erase(caption, '&');
    return caption;
}

std::vector<std::string> Parts(const std::string &description)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = description.find(", ", start)) != std::string::npos; start = comma + 2)
        parts.push_back(description.substr(start, comma - start));
    parts.push_back(description.substr(start));
    return parts;
}

// What one window's screen reader says of each of its controls.
struct THeard {
    std::vector<std::string> Controls, Names, Descriptions;
};

THeard Hear(const TWindowProbe &probe, std::string_view window, std::span<const TControl> controls)
{
    THeard heard;
    for (const TControl &control : controls) {
        if (!PresentedAlone(control.Kind))
            continue;
        heard.Controls.emplace_back(control.Name);
        heard.Names.push_back(probe.SpokenName(window, control.Name));
        heard.Descriptions.push_back(probe.SpokenDescription(window, control.Name));
        const bool captioned = control.Kind == TControlKind::Button || control.Kind == TControlKind::CheckBox;
        if (captioned) {
            const std::string caption = Shown(probe.TextOf(window, control.Name));
            EXPECT_TRUE(heard.Names.back().starts_with(caption))
                << window << ' ' << control.Name << ": \"" << heard.Names.back() << "\" does not start with \""
                << caption << '"';
        }
        if (control.TabOrder != NoTab) {
            EXPECT_NE(heard.Names.back(), "") << window << ' ' << control.Name << " is heard by no name";
        }
    }
    return heard;
}

// Texts of which no two may sound alike, each with the control it is heard of.
struct TGroup {
    std::vector<std::string> Texts, Of;
};

// Fails for each two texts of one group that sound alike; the window's texts
// go to the voice at once.
void ExpectHeardApart(const std::vector<TGroup> &groups, std::string_view window)
{
    std::vector<std::string> said;
    for (const TGroup &group : groups)
        for (const std::string &text : group.Texts)
            if (!text.empty())
                said.push_back(text);
    const std::vector<std::string> phonemes = FrenchPhonemes(said);
    std::size_t next = 0;
    for (const TGroup &group : groups) {
        std::map<std::string, std::size_t> first; // phonemes, then the text's place in the group
        for (std::size_t i = 0; i < group.Texts.size(); ++i) {
            if (group.Texts[i].empty())
                continue;
            const std::string &sound = phonemes.at(next++);
            const auto [at, isNew] = first.emplace(sound, i);
            EXPECT_TRUE(isNew) << window << ": \"" << group.Texts[at->second] << "\" (" << group.Of[at->second]
                               << ") and \"" << group.Texts[i] << "\" (" << group.Of[i] << ") both sound /" << sound
                               << '/';
        }
    }
}

TEST_F(TScenario, EveryControlIsHeardApartAndByItsCaption)
{
    StartWithoutFile();
    Click("Button7"); // "A propos de": a screen reader reads no hidden window
    using TControls = std::span<const TControl>;
    for (const auto &[window, controls] : {std::pair{MainWindow, TControls(Layout::Form1Controls)},
                                           std::pair{AboutWindow, TControls(Layout::AboutBoxControls)}}) {
        const THeard heard = Hear(*Probe, window, controls);
        std::vector<TGroup> groups{{heard.Names, heard.Controls}, {heard.Descriptions, heard.Controls}};
        // Within one fingering, each string sounds its own.
        for (std::size_t i = 0; i < heard.Controls.size(); ++i) {
            std::vector<std::string> parts = Parts(heard.Descriptions[i]);
            if (parts.size() > 1)
                groups.push_back({parts, std::vector<std::string>(parts.size(), heard.Controls[i])});
        }
        ExpectHeardApart(groups, window);
    }
}

} // namespace

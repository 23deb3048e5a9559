// How the page reaches the browser: the document paints the window before
// the program runs, and it takes no input till then; each way its start
// can fail ends in the
// French words that say what to do; the server sends the headers a
// deployment needs, and Chromium then refuses another site's frame; the
// service worker comes after the start and keeps the page for the next
// visit with no network.
#include "tests/oracle/TextsOracle.h"
#include "tests/web/BrowserDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The page's words for a start that failed, in Windows-1252 as the driver answers.
void ExpectTheLoadFailure(const std::string &shown)
{
    EXPECT_TRUE(shown.starts_with(TextsOracle::Bytes(TextsOracle::LoadFailed))) << shown;
    EXPECT_TRUE(Has(shown, TextsOracle::Bytes(TextsOracle::LoadAdvice))) << shown;
}

TEST(PageStart, EveryFailureToStartSaysWhatToDo)
{
    TBrowserDriver &driver = TBrowserDriver::Get();
    const std::vector<std::string> intact = driver.Run("brokenstart", {"intact"});
    ASSERT_EQ(intact, (std::vector<std::string>{"", "1"})) << "the page as built starts";
    for (const char *how : {"start-missing", "script-missing", "script-cut", "wasm-missing", "wasm-cut", "wasm-corrupt",
                            "wasm-empty", "compile-refused"}) {
        SCOPED_TRACE(how);
        const std::vector<std::string> shown = driver.Run("brokenstart", {how});
        ASSERT_EQ(shown.size(), 2u);
        ExpectTheLoadFailure(shown[0]);
        EXPECT_EQ(shown[1], "0") << "no window under the words";
    }
}

// The document paints the window before the program has run: until the
// program takes it over, it stands inert and busy, heard as not ready, and
// a click and keys reach none of its controls, so that nothing a person
// does then is lost unseen.
TEST(PageStart, PaintsTheWindowFirstAndTakesNoInputBeforeTheProgram)
{
    const std::vector<std::string> got = TBrowserDriver::Get().Run("paintedfirst");
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], "1") << "inert before the program";
    EXPECT_EQ(got[1], "true") << "busy before the program";
    EXPECT_EQ(got[3], got[2]) << "the keys typed reached the field";
    EXPECT_EQ(got[4], "0") << "the click put the focus into the window";
    EXPECT_EQ(got[5], "0") << "inert still once the program took it over";
}

// Every file under the page's policy with frame-ancestors 'none', never
// sniffed, asked again at each visit (a 304 when unchanged, so that a new
// worker is seen), gzip'd but for what is packed already.
TEST(PageServer, SendsTheHeadersADeploymentNeeds)
{
    for (const char *path : {"", "index.html", "sw.js", "start.js", "strumo.js", "strumo.wasm", "style.css",
                             "windows.css", "fonts/LiberationSans-Regular.woff2", "emblem.png"}) {
        SCOPED_TRACE(path);
        const std::vector<std::string> got = TBrowserDriver::Get().Run("headers", {path});
        ASSERT_EQ(got.size(), 8u);
        EXPECT_EQ(got[0], "200");
        EXPECT_TRUE(got[2].starts_with("content-security-policy=default-src 'self'; ")) << got[2];
        EXPECT_TRUE(Has(got[2], "script-src 'self' 'wasm-unsafe-eval'")) << got[2];
        EXPECT_TRUE(got[2].ends_with("; frame-ancestors 'none'")) << got[2];
        EXPECT_EQ(got[3], "x-content-type-options=nosniff");
        EXPECT_EQ(got[4], "cache-control=no-cache");
        const std::string_view name(path);
        const bool packed = name.ends_with(".woff2") || name.ends_with(".png");
        EXPECT_EQ(got[5], packed ? "content-encoding=" : "content-encoding=gzip");
        EXPECT_GT(got[6].size(), std::string("etag=").size());
        EXPECT_EQ(got[7], "304") << "asked again with its ETag";
    }
}

// Another site's page frames this one: with the page's own <meta> policy
// alone Chromium shows it there; with the server's header it refuses it.
TEST(PageServer, AnotherSiteCannotFrameThePage)
{
    TBrowserDriver &driver = TBrowserDriver::Get();
    EXPECT_EQ(driver.Run("framed", {"0"}), (std::vector<std::string>{"1", "1"})) << "framed, under the meta alone";
    EXPECT_EQ(driver.Run("framed", {"1"}), (std::vector<std::string>{"0", "1"})) << "asked for, and refused";
}

// The first visit asks the worker's script only once the page has every
// file its start needs, and no file twice before it; the worker then keeps
// the folder, and the second visit starts with no network, in its fonts.
TEST(PageWorker, ComesAfterTheStartAndKeepsThePageForOffline)
{
    std::vector<std::string> served = TBrowserDriver::Get().Run("twovisits");
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served[0], "1") << "the second visit, offline, started in its fonts";
    served.erase(served.begin());
    const auto worker = std::ranges::find(served, "/sw.js");
    ASSERT_NE(worker, served.end());
    const std::vector<std::string> before(served.begin(), worker);
    for (const char *needed : {"/index.html", "/start.js", "/style.css", "/windows.css", "/strumo.js",
                               "/strumo.wasm", "/fonts/LiberationSans-Regular.woff2",
                               "/fonts/LiberationMono-Regular.woff2"})
        EXPECT_EQ(std::ranges::count(before, needed), 1) << needed << " asked once before the worker";
    EXPECT_NE(std::ranges::find(worker, served.end(), "/strumo.wasm"), served.end()) << "the worker keeps the program";
}

} // namespace

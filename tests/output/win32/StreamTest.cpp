#include "output/OutputFile.h"
#include "output/TablatureFormat.h"
#include "output/win32/WidePaths.h"
#include "tests/oracle/TextsOracle.h"
#include "tests/output/OutputFixture.h"

#include <thread>

namespace {

// A named pipe of this test's own, served by the test: Strumo opens its
// client end as the output file.
class TPipe {
public:
    explicit TPipe(DWORD buffer)
        : Path("\\\\.\\pipe\\strumo-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++Count)),
          Server(CreateNamedPipeW(WideFromUtf8(Path)->c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0,
                                  buffer, 0, nullptr))
    {
    }
    ~TPipe() { CloseServer(); }
    TPipe(const TPipe &) = delete;
    TPipe &operator=(const TPipe &) = delete;

    void CloseServer()
    {
        if (Server != INVALID_HANDLE_VALUE)
            CloseHandle(Server);
        Server = INVALID_HANDLE_VALUE;
    }
    // Everything written until the client end closes.
    std::string ReadAll()
    {
        std::string all;
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(Server, buffer, sizeof buffer, &read, nullptr) && read > 0)
            all.append(buffer, read);
        return all;
    }

    const std::string Path;
    HANDLE Server;

private:
    static inline int Count = 0;
};

TRows Bar() { return {" ", "|", "|", "|", "|", "|", "|"}; }

// A reader that reads everything gets every block; closing does not wait
// for it, as FlushFileBuffers on a pipe would.
TEST_F(OutputTest, APipeIsWrittenAsAStream)
{
    TPipe pipe(64 * 1024);
    ASSERT_NE(pipe.Server, INVALID_HANDLE_VALUE);
    std::string got;
    Open(pipe.Path);
    std::thread reader([&] { got = pipe.ReadAll(); });
    EXPECT_EQ(View.Console(), pipe.Path + std::string(TextsOracle::Opened));
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    View.ConfirmAnswers = {true};
    Editor.Output.QuitProgram();
    reader.join();
    EXPECT_EQ(got, BannerLine() + LineBlock(Bar()) + LineBlock({}));
}

// A reader that reads nothing: the write gives up at the stream's deadline
// instead of freezing the window, and says that part of the block went.
TEST_F(OutputTest, AStalledReaderFailsTheWriteAtItsDeadline)
{
    TPipe pipe(4096);
    ASSERT_NE(pipe.Server, INVALID_HANDLE_VALUE);
    Open(pipe.Path);
    View.LineView[1] = std::string(100000, '-');
    Editor.Editing.AcceptManualEdit();
    const std::string text = FailureOf([&] { Editor.Output.NewLine(); });
    EXPECT_EQ(text.substr(0, 15), TextsOracle::OtherFileError(1460)) << text;
    EXPECT_TRUE(Editor.Output.FileOpen());
    EXPECT_EQ(Editor.Editing.Line().Rows[1].size(), 100000u); // the line stays pending
}

TEST_F(OutputTest, AReaderThatLeftFailsTheWrite)
{
    TPipe pipe(4096);
    ASSERT_NE(pipe.Server, INVALID_HANDLE_VALUE);
    Open(pipe.Path);
    pipe.CloseServer();
    Editor.Editing.AddBarColumn();
    EXPECT_EQ(FailureOf([&] { Editor.Output.NewLine(); }), TextsOracle::OtherFileError(232));
    EXPECT_EQ(Editor.Editing.Line().Rows, Bar());
}

// NUL takes everything, as a device in the device namespace.
TEST_F(OutputTest, TheNulDeviceIsAStreamThatTakesEverything)
{
    Open("\\\\.\\NUL");
    EXPECT_TRUE(Editor.Output.FileOpen());
    Editor.Editing.AddBarColumn();
    Editor.Output.NewLine();
    View.ConfirmAnswers = {true};
    Editor.Output.CloseOutputFile();
    EXPECT_FALSE(Editor.Output.FileOpen());
    EXPECT_EQ(View.Console(), TextsOracle::NoFile);
}

} // namespace

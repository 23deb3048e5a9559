/*
 * Opens the real file dialog on a prepared folder and measures, while it is open, whether each
 * heading, cell and sidebar entry has the width it needs. The folder is made once, and the test
 * then runs for each font. A handler gathers the measurements into locals and presses Escape; the
 * verdicts on them come after Execute() has returned. Texts that are too wide are collected and
 * not failed on the spot, so one run names all the cut ones it met.
 */
#include "tests/ui/UiTestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

// The real file dialog opens wide enough to show whole what it lists, in the
// desktop's font, small or large.
class FileDialogFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsEveryTextWhole_data();
    void showsEveryTextWhole();

private:
    QTemporaryDir Dir;
};

namespace {

// What the person sees of each cell that is narrower than its text.
struct TCut {
    QStringList Texts;
    // A text that fits exactly is not cut. For example, a need of 120 with room for 100 records
    // "tab.txt (120 px in 100)", while 100 in 100 records nothing.
    void Check(const QString &text, int needed, int room)
    {
        if (needed > room)
            Texts.append(QStringLiteral("%1 (%2 px in %3)").arg(text).arg(needed).arg(room));
    }
};

} // namespace

void FileDialogFitTest::initTestCase()
{
    PrepareApplication();
    // The names, sizes, types and dates the dialog listed cut at its old size.
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("morceaux")));
    // With the folder above, these make the four rows the test waits for. 960 bytes stays under
    // one kilobyte and the other two sizes exceed it, so the size column shows different units.
    // The long name is what strains the name column.
    const struct {
        const char *Name;
        int Size;
    } files[] = {{"960 octets.txt", 960}, {"tab.txt", 1546}, {"chanson-de-jeanne-au-capodastre.txt", 40000}};
    for (const auto &file : files) {
        // Closed at the end of each turn of the loop, which writes the content out. Only the
        // length of that content matters.
        QFile out(Dir.filePath(QString::fromUtf8(file.Name)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(file.Size, '-'));
    }
}

void FileDialogFitTest::showsEveryTextWhole_data()
{
    QTest::addColumn<int>("points"); // 0: the application's own font
    QTest::newRow("the application's font") << 0;
    QTest::newRow("a 16-point desktop font") << 16;
}

void FileDialogFitTest::showsEveryTextWhole()
{
    QFETCH(int, points);
    // Kept so that the large font does not outlast this row.
    const QFont applicationFont = QApplication::font();
    if (points != 0) {
        // A copy in which only the size changes, so the family and style stay those of the
        // application.
        QFont large = applicationFont;
        large.setPointSize(points);
        QApplication::setFont(large);
    }
    // Created after the font is set, so that the dialog is built and sized with it.
    TOpenDialog dialog(TestDialogs());

    TCut cut;
    int listed = 0, visibleWidth = 0, columnsWidth = 0;
    QRect outer, screen;
    TModalScript script({{"QFileDialog", [&](QWidget *box) {
                              // "treeView" and "sidebar" are the object names in Qt's own dialog.
                              // The tree must also be visible, as it is the detailed view whose
                              // columns are measured; in the plain list view it would be hidden.
                              auto *files = box->findChild<QTreeView *>(QStringLiteral("treeView"));
                              auto *sidebar = box->findChild<QListView *>(QStringLiteral("sidebar"));
                              QVERIFY(files != nullptr && sidebar != nullptr && files->isVisible());
                              const QAbstractItemModel *model = files->model();
                              const QModelIndex root = files->rootIndex();
                              // The dialog reads the folder in the background, then fits itself.
                              QTRY_COMPARE(model->rowCount(root), 4);
                              // Rows can appear before their details are known. Column 2 holds the
                              // file type, so a text there shows that the details of the first row
                              // have arrived.
                              QTRY_VERIFY(!model->index(0, 2, root).data().toString().isEmpty());
                              // Lets the event loop run, so that resizing still queued at this
                              // point happens before anything is measured.
                              QTest::qWait(50);
                              // The picture is thrown away: drawing the box makes Qt carry out any
                              // layout still pending, so the sizes read below are final.
                              box->grab();
                              QHeaderView *header = files->header();
                              const QFontMetrics headerFont(header->font());
                              const QFontMetrics itemFont(files->font());
                              // Name, size, type and date. The heading and the cells of a column
                              // share one section width, but each is measured in its own font.
                              for (int column = 0; column < 4; ++column) {
                                  const QString title = model->headerData(column, Qt::Horizontal).toString();
                                  cut.Check(title, headerFont.horizontalAdvance(title), header->sectionSize(column));
                                  for (int row = 0; row < model->rowCount(root); ++row) {
                                      const QModelIndex cell = model->index(row, column, root);
                                      const QString text = cell.data().toString();
                                      // The text itself, then the whole cell as the view draws it.
                                      cut.Check(text, itemFont.horizontalAdvance(text), header->sectionSize(column));
                                      cut.Check(text, files->sizeHintForIndex(cell).width(),
                                                header->sectionSize(column));
                                  }
                              }
                              // The sidebar has a single column, so its room is the width of the
                              // viewport, which leaves out the frame and any scroll bar.
                              for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
                                  const QModelIndex place = sidebar->model()->index(row, 0);
                                  cut.Check(place.data().toString(), sidebar->sizeHintForIndex(place).width(),
                                            sidebar->viewport()->width());
                              }
                              // Copied into locals while the dialog is open, so the checks after
                              // Execute() do not touch its widgets.
                              listed = model->rowCount(root);
                              visibleWidth = files->viewport()->width();
                              columnsWidth = header->length();
                              // frameGeometry() includes the window's border, and
                              // availableGeometry() leaves out the space taken by panels or a task
                              // bar.
                              outer = box->frameGeometry();
                              screen = box->screen()->availableGeometry();
                              // Cancels the dialog, which is why the call below must return no
                              // name although one was offered.
                              QTest::keyClick(box, Qt::Key_Escape);
                          }}});
    // Offered a name in Dir, the real dialog opens there.
    QCOMPARE(dialog.Execute(nullptr, Dir.filePath(QStringLiteral("tab.txt"))), std::nullopt);
    // Restored before the remaining checks, because a failing one returns at once and would leave
    // the large font in place.
    QApplication::setFont(applicationFont);
    QVERIFY(script.Finished());
    QCOMPARE(listed, 4);
    QVERIFY2(cut.Texts.isEmpty(), qPrintable(cut.Texts.join(QStringLiteral(", "))));
    // Each column can be wide enough and the dialog still too narrow: columns of 300, 80, 100 and
    // 150 pixels make 630, which in a viewport of 600 would need scrolling sideways.
    QVERIFY2(columnsWidth <= visibleWidth, qPrintable(QStringLiteral("%1 > %2").arg(columnsWidth).arg(visibleWidth)));
    // Across the screen, frame included; where it stands up and down is the window system's.
    QVERIFY2(outer.left() >= screen.left() && outer.right() <= screen.right(),
             qPrintable(QStringLiteral("from %1 to %2 on a screen %3 wide")
                            .arg(outer.left())
                            .arg(outer.right())
                            .arg(screen.width())));
}

QTEST_MAIN(FileDialogFitTest)
#include "FileDialogFitTest.moc"

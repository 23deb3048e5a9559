#include "ui/qt/FileDialogFit.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// QFileSystemModel's columns.
enum TColumn {
    NameColumn,
    SizeColumn,
    TypeColumn,
    DateColumn,
    ColumnCount
};

// Texts a column of Strumo's folders typically holds, so that the first size
// of the dialog already fits them before the folder has been read.
QString WidestExpected(int column)
{
    const QLocale french(QLocale::French, QLocale::France);
    switch (column) {
    case NameColumn: return QStringLiteral("mes-tablatures.txt");
    case SizeColumn: return french.formattedDataSize(1023 * 1024 + 1013);
    case TypeColumn: return QStringLiteral("document texte brut");
    case DateColumn: return french.toString(QDateTime(QDate(2028, 12, 28), QTime(20, 48)), QLocale::ShortFormat);
    default: return {};
    }
}

const QAbstractItemView &AsView(const QAbstractItemView &view) { return view; }

class TFitter : public QObject {
public:
    TFitter(QFileDialog &dialog, QTreeView &files, QListView &sidebar, QSplitter &splitter)
        : QObject(&dialog), Dialog(dialog), Files(files), Sidebar(sidebar), Splitter(splitter)
    {
        Dialog.installEventFilter(this);
        // The folder is read in the background, after the dialog is shown.
        if (auto *model = Dialog.findChild<QFileSystemModel *>())
            connect(model, &QFileSystemModel::directoryLoaded, this, &TFitter::Fit, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &Dialog && event->type() == QEvent::Show)
            Fit();
        return false;
    }

private:
    // Widens what is too narrow; what the person widened stays as it is.
    void Fit()
    {
        QHeaderView *header = Files.header();
        // The cell's margins on both sides, and room for the header's sort arrow.
        const int padding = 2 * Files.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Files) + 12;
        const QFontMetrics metrics(Files.font());
        for (int column = NameColumn; column < ColumnCount; ++column) {
            // QTreeView hides its own override; the base's is the same call.
            int wanted = std::max(AsView(Files).sizeHintForColumn(column), header->sectionSizeHint(column));
            wanted = std::max(wanted, metrics.horizontalAdvance(WidestExpected(column)) + padding);
            if (column == NameColumn)
                wanted += Files.iconSize().width() + padding; // the icon before each name
            if (header->sectionSize(column) < wanted)
                header->resizeSection(column, wanted);
        }
        const int sidebarWanted = AsView(Sidebar).sizeHintForColumn(0) + 2 * Sidebar.frameWidth() + padding;
        QList<int> sizes = Splitter.sizes();
        int widen = 0;
        if (sizes.size() == 2 && sizes[0] < sidebarWanted) {
            widen += sidebarWanted - sizes[0];
            sizes[0] = sidebarWanted;
        }
        const int filesWanted =
            header->length() + 2 * Files.frameWidth() + Files.verticalScrollBar()->sizeHint().width();
        widen += std::max(0, filesWanted - Files.width());
        if (widen == 0)
            return;
        const QRect screen = Dialog.screen()->availableGeometry();
        const QRect outer = Dialog.frameGeometry(), inner = Dialog.geometry();
        const int frameLeft = inner.left() - outer.left(), frameRight = outer.right() - inner.right();
        const int width = std::min(Dialog.width() + widen, screen.width() - frameLeft - frameRight);
        // Grown about its centre, and kept on the screen.
        const int left = std::clamp(Dialog.x() - (width - Dialog.width()) / 2, screen.left() + frameLeft,
                                    screen.right() + 1 - frameRight - width);
        Dialog.setGeometry(left, Dialog.y(), width, Dialog.height());
        if (sizes.size() == 2)
            Splitter.setSizes({sizes[0], Splitter.width() - sizes[0] - Splitter.handleWidth()});
    }

    QFileDialog &Dialog;
    QTreeView &Files;
    QListView &Sidebar;
    QSplitter &Splitter;
};

} // namespace

void FitToItsTexts(QFileDialog &dialog)
{
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (files == nullptr || sidebar == nullptr || splitter == nullptr)
        return; // not Qt's own dialog: the desktop sizes it
    new TFitter(dialog, *files, *sidebar, *splitter);
}

#include "ui/qt/FrenchLocale.h"

#include "ui/layout/Texts.h"
#include "ui/qt/ErrorLog.h"
#include "ui/qt/TextCodec.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QLocale French(QLocale::French, QLocale::France);

// Texts that Qt 6.4's French translation does not hold: the file dialog's type
// names for a folder, a drive, a link and any other entry.
class TMissingQtFrench : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct {
            const char *English;
            TWindowText French;
        } Texts[] = {
            {"Folder", TWindowText::FolderType},
            {"Drive", TWindowText::DriveType},
            {"Shortcut", TWindowText::ShortcutType},
            {"Unknown", TWindowText::UnknownType},
        };
        for (const auto &text : Texts) {
            if (qstrcmp(sourceText, text.English) == 0)
                return FromWindows1252(WordsOf(text.French));
        }
        return {};
    }
};

// The size and date columns of the dialog's file list, formatted in French
// from the file system model's own figures.
class TFrenchFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            if (files->isDir(source))
                break; // folders show no size
            return French.formattedDataSize(files->size(source));
        case DateColumn:
            return French.toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

} // namespace

bool InstallFrench(const QString &translationsFolder)
{
    // File type names come from the MIME database in the default locale.
    QLocale::setDefault(French);

    const QString folder = translationsFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                        : translationsFolder;
    auto *qtFrench = new QTranslator(QCoreApplication::instance());
    const bool loaded = qtFrench->load(QStringLiteral("qtbase_fr"), folder);
    if (loaded) {
        QApplication::installTranslator(qtFrench);
    } else {
        delete qtFrench;
        // The folder goes in as Qt holds it: Windows-1252 may have no letter for it.
        const QString words = FromWindows1252(WordsOf(TWindowText::QtFrenchAbsent, "%1")).arg(folder);
        TErrorLog::Write(ErrorLogLine(words));
    }

    // Installed last, so asked first; it answers only what Qt's lacks.
    static TMissingQtFrench missing;
    QApplication::installTranslator(&missing);
    return loaded;
}

void ShowFileDetailsInFrench(QFileDialog &dialog)
{
    dialog.setProxyModel(new TFrenchFileDetails(&dialog));
}

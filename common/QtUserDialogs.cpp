/*
 * Implements UserDialogs with Qt's standard dialogs. message() translates the interface's button
 * bits to QMessageBox buttons and the answer back again, so callers never handle Qt's values.
 * fileName() runs a QFileDialog set up from a FileRequest and writes the chosen filter back into
 * the request. popup() forwards to whatever handler setPopupHandler installed. password() asks for
 * hidden text and keeps a cancel apart from an empty entry.
 */
#include "common/QtUserDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Any value outside the four buttons maps to NoButton, which adds nothing and sets no default.
QMessageBox::StandardButton toStandard(int button)
{
    switch (button) {
    case UserDialogs::Ok:
        return QMessageBox::Ok;
    case UserDialogs::Cancel:
        return QMessageBox::Cancel;
    case UserDialogs::Yes:
        return QMessageBox::Yes;
    case UserDialogs::No:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

int fromStandard(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return UserDialogs::Ok;
    case QMessageBox::Cancel:
        return UserDialogs::Cancel;
    case QMessageBox::Yes:
        return UserDialogs::Yes;
    case QMessageBox::No:
        return UserDialogs::No;
    default:
        return UserDialogs::NoButton;
    }
}

} // namespace

int QtUserDialogs::message(QWidget *parent, Kind kind, const QString &caption, const QString &text,
                           int buttons, int defaultButton, int escapeButton)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case Kind::Information:
        icon = QMessageBox::Information;
        break;
    case Kind::Warning:
        icon = QMessageBox::Warning;
        break;
    case Kind::Critical:
        icon = QMessageBox::Critical;
        break;
    case Kind::Question:
        icon = QMessageBox::Question;
        break;
    }
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    // buttons is a bit set; each set bit adds one standard button, in this fixed order.
    for (int b : {Yes, No, Ok, Cancel}) {
        if (buttons & b)
            box.addButton(toStandard(b));
    }
    if (defaultButton != NoButton)
        box.setDefaultButton(toStandard(defaultButton));
    if (escapeButton != NoButton)
        box.setEscapeButton(toStandard(escapeButton));
    const int answer = box.exec();
    // Closing the box without a button, for example with the window's close control, counts as the
    // escape answer, which may itself be NoButton.
    if (box.clickedButton() == nullptr || answer == QMessageBox::NoButton)
        return escapeButton;
    return fromStandard(answer);
}

QString QtUserDialogs::fileName(FileRequest &request)
{
    QFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts new names; opening accepts only a file that exists.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (request.save) {
        // The dialog adds the chosen filter's suffix itself, so its question about replacing
        // a file is about the file that will be written.
        const auto suffixFor = [&dialog](const QString &filter) {
            dialog.setDefaultSuffix(UserDialogs::filterSuffix(filter));
        };
        // Sets the suffix for the filter shown at the start, then keeps it in step with every
        // later filter change.
        suffixFor(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    }
    // A cancel or an empty selection returns a null string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Written back so the caller can preselect the same filter next time.
    request.selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void QtUserDialogs::popup(const QString &text, int durationMs)
{
    // Without a handler the popup text is dropped.
    if (popupHandler)
        popupHandler(text, durationMs);
}

void QtUserDialogs::setPopupHandler(std::function<void(const QString &, int)> handler)
{
    popupHandler = std::move(handler);
}

QString QtUserDialogs::password(QWidget *parent, const QString &caption, const QString &text)
{
    bool ok = false;
    const QString typed
        = QInputDialog::getText(parent, caption, text, QLineEdit::Password, QString(), &ok);
    // A cancel gives a null string; an accepted empty entry gives an empty but non-null one, so
    // callers can tell them apart.
    return ok ? (typed.isNull() ? QStringLiteral("") : typed) : QString();
}

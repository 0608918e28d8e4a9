#include "config/ui/ExtListView.h"

#include "common/Outcome.h"
#include "common/UserDialogs.h"

#include "config/ParamCatalogue.h"
#include "config/ParamKeys.h"
#include "config/ParamStore.h"
#include "config/TextNumbers.h"
#include "config/ui/ExtListViewItem.h"
#include "config/ui/TimeSlotFormImpl.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

ExtListView::ExtListView(ParamStore *store, QWidget *parent)
    : QTreeWidget(parent),
      store(store),
      listEditor(new QComboBox(viewport())),
      numberEditor(new QSpinBox(viewport())),
      textEditor(new QLineEdit(viewport())),
      timeSlotPicker(new TimeSlotFormImpl(nullptr, false)),
      timeSlotButton(new QPushButton(tr("(*)"), viewport()))
{
    setObjectName(QStringLiteral("configListView"));
    listEditor->setObjectName(QStringLiteral("valueComboBox"));
    numberEditor->setObjectName(QStringLiteral("valueSpinBox"));
    textEditor->setObjectName(QStringLiteral("valueLineEdit"));
    timeSlotButton->setObjectName(QStringLiteral("timeSlotsPushButton"));
    listEditor->setEditable(false);

    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);
    setColumnCount(2);
    setHeaderLabels({tr("Parameter"), tr("Value")});
    setColumnWidth(0, 250);
    setColumnWidth(1, 130);
    setSortingEnabled(false);
    setRootIsDecorated(true);
    header()->setSectionsClickable(false);
    // The values take whatever width the window leaves beside the captions.
    header()->setStretchLastSection(true);

    buildTree();
    hideEditors();

    connect(this, &QTreeWidget::itemExpanded, this, &ExtListView::item_clicked);
    // Closing a group moves the rows below it (or hides the edited row): an editor left open
    // would sit over another parameter's row.
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { hideEditors(); });
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { item_clicked(current); });
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { item_clicked(item); });
    connect(listEditor, &QComboBox::activated, this, &ExtListView::itemChanged);
    connect(numberEditor, &QSpinBox::valueChanged, this, &ExtListView::itemChanged);
    connect(textEditor, &QLineEdit::textChanged, this, &ExtListView::itemChanged);
    // The picker's own handler (hide) is connected first, so it runs before the commit.
    connect(timeSlotPicker->OkpushButton, &QPushButton::clicked, this, &ExtListView::itemChanged);
    connect(timeSlotButton, &QPushButton::clicked, this, &ExtListView::timeSlotsFormShow);
    connect(header(), &QHeaderView::sectionResized, this, &ExtListView::columnResize);

    refreshValues();
}

ExtListView::~ExtListView()
{
    delete timeSlotPicker;
}

void ExtListView::buildTree()
{
    ExtListViewItem *group = nullptr;
    ExtListViewItem *subGroup = nullptr;
    const char *groupCaption = nullptr;
    const char *subGroupCaption = nullptr;
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        if (!entry.caption)
            continue;
        if (!groupCaption || qstrcmp(groupCaption, entry.group) != 0) {
            group = new ExtListViewItem(this, entry.group);
            groupCaption = entry.group;
            subGroup = nullptr;
            subGroupCaption = nullptr;
        }
        if (entry.subGroup && (!subGroupCaption || qstrcmp(subGroupCaption, entry.subGroup) != 0)) {
            subGroup = new ExtListViewItem(group, entry.subGroup);
            subGroupCaption = entry.subGroup;
        }
        new ExtListViewItem(entry.subGroup ? subGroup : group, QString::fromLatin1(entry.key),
                            entry.caption, entry.kind);
    }
}

ExtListViewItem *ExtListView::itemForKey(const QString &key) const
{
    for (QTreeWidgetItemIterator it(const_cast<ExtListView *>(this)); *it; ++it) {
        auto *item = static_cast<ExtListViewItem *>(*it);
        if (item->key == key)
            return item;
    }
    return nullptr;
}

void ExtListView::refreshValues()
{
    if (!store)
        return;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        auto *item = static_cast<ExtListViewItem *>(*it);
        const QString value = store->value(item->key);
        if (item->kind == KindTimeSlots) {
            item->setText(1, TimeSlotFormImpl::slotListText(value));
            timeSlotButton->hide();
        } else {
            item->setText(1, value);
        }
        if (item->key.isEmpty())
            continue; // a group row
        const auto unchanged = unchangedValues.constFind(item->key);
        const bool changed = unchanged != unchangedValues.constEnd() && *unchanged != value;
        for (int column = 0; column < 2; ++column) {
            QFont font = item->font(column);
            font.setBold(changed);
            item->setFont(column, font);
            item->setToolTip(column, changed ? tr("Changed since the configuration was last "
                                                  "loaded, opened or saved")
                                             : QString());
        }
    }
}

void ExtListView::markUnchanged()
{
    unchangedValues.clear();
    if (store) {
        for (const QString &key : store->keys())
            unchangedValues.insert(key, store->value(key));
    }
    refreshValues();
}

bool ExtListView::isMarkedChanged(const QString &key) const
{
    const ExtListViewItem *item = itemForKey(key);
    return item && item->font(1).bold();
}

void ExtListView::selectFirstItem()
{
    QTreeWidgetItem *first = topLevelItem(0);
    setCurrentItem(first);
    // Already current: no change signal, but the open editor must close all the same.
    item_clicked(first);
}

void ExtListView::hideEditors()
{
    listEditor->hide();
    numberEditor->hide();
    textEditor->hide();
    timeSlotPicker->hide();
    timeSlotButton->hide();
}

void ExtListView::item_clicked(QTreeWidgetItem *item)
{
    // Bringing a row into view opens its closed groups, which comes back here: ignore that.
    if (!item || openingEditor)
        return;
    hideEditors();
    refreshValues();
    currentEdit = static_cast<ExtListViewItem *>(item);
    openingEditor = true;
    openEditor(currentEdit);
    openingEditor = false;
}

QRect ExtListView::valueCell(QTreeWidgetItem *item)
{
    QRect row = visualItemRect(item);
    if (!row.isValid() || !viewport()->rect().contains(row)) {
        scrollToItem(item);
        row = visualItemRect(item);
    }
    return QRect(columnViewportPosition(1), row.top(), columnWidth(1) - 1, row.height());
}

void ExtListView::openEditor(ExtListViewItem *item)
{
    if (item->kind == KindGroup || !store)
        return;
    const Param *param = store->param(item->key);
    if (!param)
        return;
    const QRect cell = valueCell(item);

    // Filling an editor is not an edit: its change signals must not reach itemChanged().
    switch (item->kind) {
    case KindList: {
        const QSignalBlocker blocker(listEditor);
        listEditor->setGeometry(cell);
        listEditor->clear();
        listEditor->addItems(param->values);
        int current = listEditor->findText(param->value, Qt::MatchExactly);
        if (current < 0 && listEditor->count() > 0) {
            // A value the list does not offer (left by a rule or a file) is still shown as the
            // current text; it heads the list so that no offered entry is lost.
            listEditor->insertItem(0, param->value);
            current = 0;
        }
        listEditor->setCurrentIndex(current);
        listEditor->show();
        break;
    }
    case KindNumber: {
        const QSignalBlocker blocker(numberEditor);
        numberEditor->setGeometry(cell);
        numberEditor->setRange(TextNumbers::readDecimal(param->values.value(0)),
                               TextNumbers::readDecimal(param->values.value(1)));
        numberEditor->setValue(TextNumbers::readDecimal(param->value));
        numberEditor->show();
        break;
    }
    case KindText: {
        const QSignalBlocker blocker(textEditor);
        textEditor->setGeometry(cell);
        textEditor->setInputMask(param->values.value(0));
        textEditor->setText(param->value);
        textEditor->show();
        break;
    }
    case KindTimeSlots: {
        timeSlotPicker->adjustSize();
        const QScreen *screen = this->screen();
        if (screen) {
            QRect frame = timeSlotPicker->frameGeometry();
            frame.moveCenter(screen->geometry().center());
            timeSlotPicker->move(frame.topLeft());
        }
        timeSlotPicker->setSlots(param->value);
        timeSlotButton->setGeometry(cell);
        showSlotList(item->text(1), cell.width());
        timeSlotButton->show();
        break;
    }
    default:
        break;
    }
}

void ExtListView::commitEdit()
{
    if (!currentEdit || !store)
        return;
    QString text;
    switch (currentEdit->kind) {
    case KindList:
        text = listEditor->currentText();
        break;
    case KindNumber:
        text = numberEditor->text();
        break;
    case KindText:
        text = textEditor->text();
        break;
    case KindTimeSlots:
        text = timeSlotPicker->slotsValue();
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return;

    emit edited();
    const QString previous = store->value(currentEdit->key);
    store->setValue(currentEdit->key, text);
    const Outcome rules = store->applyRules();
    dialogs::showOutcome(window(), rules);
    const bool patternValid = rules.succeeded();
    // Take back the keystroke that made the pattern unreadable; putting the old text back is an
    // edit of its own and commits it again.
    if (!patternValid && currentEdit->key == UserPatternKey && textEditor->isVisible()
        && previous != text) {
        const int cursor = qMax(0, textEditor->cursorPosition() - 1);
        textEditor->setText(previous);
        textEditor->setCursorPosition(cursor);
    }
}

void ExtListView::itemChanged()
{
    commitEdit();
    refreshValues();
}

void ExtListView::timeSlotsFormShow()
{
    timeSlotPicker->show();
    timeSlotPicker->raise();
    timeSlotPicker->activateWindow();
}

void ExtListView::columnResize()
{
    relayEditors();
}

void ExtListView::updateGeometries()
{
    QTreeWidget::updateGeometries();
    relayEditors();
}

void ExtListView::relayEditors()
{
    // The value column follows the window's width: an open editor moves with its cell rather
    // than closing under the user's hands. Its value is in the store already.
    if (!currentEdit || currentEdit->kind == KindGroup || currentEdit->isHidden())
        return;
    const QRect row = visualItemRect(currentEdit);
    const QRect cell(columnViewportPosition(1), row.top(), columnWidth(1) - 1, row.height());
    for (QWidget *editor :
         {static_cast<QWidget *>(listEditor), static_cast<QWidget *>(numberEditor),
          static_cast<QWidget *>(textEditor), static_cast<QWidget *>(timeSlotButton)}) {
        if (editor->isVisible())
            editor->setGeometry(cell);
    }
    if (timeSlotButton->isVisible())
        showSlotList(currentEdit->text(1), cell.width());
}

void ExtListView::showSlotList(const QString &list, int width)
{
    // A list too long for the button ends in an ellipsis there and shows whole in the tooltip.
    if (fitsCell(list, width)) {
        timeSlotButton->setText(list);
        timeSlotButton->setToolTip(QString());
        return;
    }
    const int room = qMax(0, width - cellPadding());
    timeSlotButton->setText(fontMetrics().elidedText(list, Qt::ElideRight, room));
    timeSlotButton->setToolTip(list);
}

int ExtListView::cellPadding() const
{
    // The cell's own padding on both sides.
    return 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

bool ExtListView::fitsCell(const QString &text, int width) const
{
    return fontMetrics().horizontalAdvance(text) + cellPadding() <= width;
}

bool ExtListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // A slot list cut off by its cell shows whole; a value that fits needs no tip.
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && index.column() == 1) {
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect cell = visualRect(index);
            if (!text.isEmpty() && !fitsCell(text, cell.width())) {
                QToolTip::showText(help->globalPos(), text, viewport(), cell);
                return true;
            }
        }
    }
    return QTreeWidget::viewportEvent(event);
}

void ExtListView::hideEvent(QHideEvent *event)
{
    // The picker is a window of its own: it must not outlive the page, nor keep the program
    // running after the main window has closed.
    hideEditors();
    QTreeWidget::hideEvent(event);
}

void ExtListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            static_cast<ExtListViewItem *>(*it)->retranslate();
        timeSlotButton->setText(tr("(*)"));
        setHeaderLabels({tr("Parameter"), tr("Value")});
    }
    QTreeWidget::changeEvent(event);
}

/*
 * Gives the type and length columns of the parts table combo box editors and paints those cells as
 * combo boxes while they are not edited; other columns use the standard delegate. The two lists
 * are held by pointer and read each time an editor opens or a cell is painted, so they must stay
 * valid while the delegate is in use, and later changes to them show in later editors. The length
 * editor accepts typed text through a validator; the type editor allows only its list. Either one
 * commits and closes as soon as an entry is activated.
 */
#include "sla/ui/PartsTableDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

PartsTableDelegate::PartsTableDelegate(const QStringList *networkTypes,
                                       const QStringList *lengthChoices, QObject *parent)
    : QStyledItemDelegate(parent), networkTypes(networkTypes), lengthChoices(lengthChoices)
{}

bool PartsTableDelegate::isComboColumn(const QModelIndex &index)
{
    return index.column() == TypeColumn || index.column() == LengthColumn;
}

QWidget *PartsTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    // The other columns get no editor; their check marks are toggled through the check state.
    if (!isComboColumn(index))
        return nullptr;
    auto *combo = new QComboBox(parent);
    combo->setObjectName(index.column() == TypeColumn ? QStringLiteral("networkTypeEditor")
                                                      : QStringLiteral("lengthEditor"));
    if (index.column() == TypeColumn) {
        combo->addItems(*networkTypes);
    } else {
        const int count = index.data(ChoiceCountRole).toInt();
        // For example, a ChoiceCountRole of 15 offers the first 15 choices. A role of 0, or one
        // that is not set (toInt gives 0), offers the whole list.
        QStringList choices = lengthChoices->mid(0, count > 0 ? count : lengthChoices->size());
        choices.removeDuplicates(); // lengths read from files may repeat
        combo->addItems(choices);
        combo->setEditable(true);
        // Typed text is not added to the list; it reaches the model only through setModelData.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A ";" or a line break would split the part's line in a saved file.
        combo->lineEdit()->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^;\\r\\n]{0,32}")), combo));
    }
    // A choice from the list ends the edit at once, like a table's own combo cell.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        // createEditor is const but emitting signals needs a non-const object. The connection ends
        // when the combo box is destroyed.
        auto *self = const_cast<PartsTableDelegate *>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void PartsTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    // findText needs an exact match. A text that is not listed appears only in the editable length
    // box; the type box keeps its first entry.
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else if (combo->isEditable())
        combo->setEditText(text);
}

void PartsTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // Writes whatever the box shows, chosen or typed, which may be an empty length.
    model->setData(index, combo->currentText(), Qt::DisplayRole);
}

void PartsTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!isComboColumn(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionComboBox box;
    // Leaves one pixel on every side of the cell.
    box.rect = option.rect.adjusted(1, 1, -1, -1);
    box.state = option.state | QStyle::State_Enabled;
    box.palette = option.palette;
    box.fontMetrics = option.fontMetrics;
    box.direction = option.direction;
    // Only the length cell looks editable, in line with its editor.
    box.editable = index.column() == LengthColumn;
    box.frame = true;
    box.currentText = index.data(Qt::DisplayRole).toString();
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, widget);
    if (!box.editable) {
        style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, widget);
        return;
    }
    // An editable combo box leaves its text to its line edit: draw it here.
    const QRect field
        = style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, widget);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(
        field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(box.currentText, Qt::ElideRight, field.width() - 4));
    painter->restore();
}

QSize PartsTableDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The drawn box gets at least the font height plus 10 pixels.
    if (isComboColumn(index))
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 10));
    return size;
}

#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Draws the network type and length cells of the parts table as combo boxes and opens a real
// combo box only while a cell is edited, so hundreds of rows cost no widgets. A length cell
// offers the length choices as they were when its row was made (their count is kept in the
// cell under ChoiceCountRole).
class PartsTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int TypeColumn = 0;
    static constexpr int LengthColumn = 4;
    static constexpr int ChoiceCountRole = Qt::UserRole + 1;

    PartsTableDelegate(const QStringList *networkTypes, const QStringList *lengthChoices,
                       QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static bool isComboColumn(const QModelIndex &index);

    const QStringList *networkTypes;
    const QStringList *lengthChoices;
};

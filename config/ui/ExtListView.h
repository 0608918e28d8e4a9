#pragma once

#include <QHash>
#include <QTreeWidget>

class ParamStore;
class ExtListViewItem;
class TimeSlotFormImpl;
class QComboBox;
class QSpinBox;
class QLineEdit;
class QPushButton;

// The configuration page: the parameters as a two-column tree (caption, value; the value column
// takes the width the window leaves). Clicking a row
// lays that row's editor over its value cell; every change made there goes into the store at
// once and is reported through edited(). The five editors are created once and reused.
class ExtListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ExtListView(ParamStore *store, QWidget *parent = nullptr);
    ~ExtListView() override;

    void refreshValues(); // column 1 from the store, changed values marked
    // The store's values now are the ones to compare with: called after a load, open, save or
    // New. Values that differ from them are shown bold, with a tooltip saying why.
    void markUnchanged();
    bool isMarkedChanged(const QString &key) const;
    void selectFirstItem(); // makes the first row current, which closes any open editor
    void hideEditors();

    ExtListViewItem *openedItem() const { return currentEdit; } // row whose editor opened last
    ExtListViewItem *itemForKey(const QString &key) const;
    TimeSlotFormImpl *timeSlotForm() const { return timeSlotPicker; }

public slots:
    void item_clicked(QTreeWidgetItem *item);
    void itemChanged();
    void timeSlotsFormShow();
    void columnResize();

signals:
    void edited(); // a committed edit: the main window marks the configuration modified

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override; // the value column follows the width: so do the editors

private:
    void buildTree();
    void openEditor(ExtListViewItem *item);
    QRect valueCell(QTreeWidgetItem *item);
    void commitEdit();
    bool fitsCell(const QString &text, int width) const;
    int cellPadding() const;
    void showSlotList(const QString &list, int width); // on the time-slot button
    void relayEditors();

    ParamStore *store;
    QHash<QString, QString> unchangedValues; // empty until markUnchanged(): nothing is marked
    ExtListViewItem *currentEdit = nullptr;
    bool openingEditor = false;
    QComboBox *listEditor;
    QSpinBox *numberEditor;
    QLineEdit *textEditor;
    TimeSlotFormImpl *timeSlotPicker; // a window of its own, owned here
    QPushButton *timeSlotButton;
};

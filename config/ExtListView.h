#pragma once
// Placeholder: the configuration issue replaces this with the tree editor.
#include <QTreeWidget>
class ParamStore;
class ExtListView : public QTreeWidget
{
    Q_OBJECT
public:
    ExtListView(ParamStore *store, QWidget *parent = nullptr) : QTreeWidget(parent), store(store) {}
    void refreshValues() {}
    void selectFirstItem() {}
    void hideEditors() {}
signals:
    void edited(); // a committed edit: the main window marks the configuration modified
private:
    ParamStore *store;
};

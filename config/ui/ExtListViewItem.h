#pragma once

#include "config/Param.h"

#include <QTreeWidgetItem>

// A row of the configuration tree: a group heading (key "empty") or a parameter with the kind
// of editor it gets. Column 0 shows the caption, column 1 the value.
class ExtListViewItem : public QTreeWidgetItem
{
public:
    ExtListViewItem(QTreeWidget *view, const char *caption);       // top-level group
    ExtListViewItem(QTreeWidgetItem *parent, const char *caption); // sub-group
    ExtListViewItem(QTreeWidgetItem *parent, const QString &key, const char *caption, int kind);

    QString key;
    int kind = KindGroup;

    void retranslate();

private:
    const char *sourceCaption;
};

/*
 * Builds the rows of the configuration tree. Group rows carry EmptyKey, and parameter rows carry
 * their key and kind. Each row keeps its untranslated caption, so retranslate() can refresh column
 * 0 after a language change.
 */
#include "config/ui/ExtListViewItem.h"

#include "config/ParamKeys.h"

#include <QCoreApplication>

ExtListViewItem::ExtListViewItem(QTreeWidget *view, const char *caption)
    : QTreeWidgetItem(view), key(EmptyKey), sourceCaption(caption)
{
    retranslate();
}

ExtListViewItem::ExtListViewItem(QTreeWidgetItem *parent, const char *caption)
    : QTreeWidgetItem(parent), key(EmptyKey), sourceCaption(caption)
{
    retranslate();
}

ExtListViewItem::ExtListViewItem(QTreeWidgetItem *parent, const QString &key, const char *caption,
                                 int kind)
    : QTreeWidgetItem(parent), key(key), kind(kind), sourceCaption(caption)
{
    retranslate();
}

void ExtListViewItem::retranslate()
{
    setText(0, QCoreApplication::translate("ExtListView", sourceCaption));
}

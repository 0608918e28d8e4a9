#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// What stands in the way of reaching every menu item by Alt and letters: an item without a
// letter of its own ("&" before it), or two items of one menu (or two menus of the bar) with the
// same letter. Empty when every item can be reached.
inline QStringList mnemonicProblems(const QMenuBar *bar)
{
    QStringList problems;
    const auto check = [&problems](const QString &where, const QList<QAction *> &actions) {
        QStringList seen;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            qsizetype at = -1;
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (text[i] == u'&') {
                    if (text[i + 1] != u'&') {
                        at = i + 1;
                        break;
                    }
                    ++i; // "&&" is a plain "&"
                }
            }
            if (at < 0) {
                problems << QStringLiteral("%1: \"%2\" has no letter").arg(where, text);
                continue;
            }
            const QString letter = text.mid(at, 1).toLower();
            if (seen.contains(letter))
                problems << QStringLiteral("%1: \"%2\" shares its letter").arg(where, text);
            seen << letter;
        }
    };
    check(QStringLiteral("menu bar"), bar->actions());
    QList<const QMenu *> menus;
    for (const QAction *action : bar->actions()) {
        if (action->menu())
            menus << action->menu();
    }
    while (!menus.isEmpty()) {
        const QMenu *menu = menus.takeFirst();
        check(menu->title(), menu->actions());
        for (const QAction *action : menu->actions()) {
            if (action->menu())
                menus << action->menu();
        }
    }
    return problems;
}

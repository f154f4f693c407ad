#pragma once

// The texts a user reads on a window, for the tests that check which language they are in.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace visible_texts_detail {

// A text as it reads: without the & of an access key, rich text as its plain words.
inline QString readable(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

inline void add(QStringList& texts, const QString& text)
{
    const QString plain = readable(text);
    if (!plain.isEmpty() && !texts.contains(plain))
        texts.append(plain);
}

// The texts of one control: what it shows itself, not its children's.
inline void addControl(QStringList& texts, QWidget& control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        add(texts, button->text());
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        add(texts, label->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        add(texts, group->title());
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        if (!combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                add(texts, combo->itemText(i));
    } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(texts, tabs->tabText(i));
    } else if (auto* header = qobject_cast<QHeaderView*>(&control)) {
        if (const QAbstractItemModel* model = header->model())
            for (int i = 0; i < model->columnCount(); ++i)
                if (!header->isSectionHidden(i))
                    add(texts, model->headerData(i, header->orientation()).toString());
    } else if (auto* edit = qobject_cast<QTextEdit*>(&control)) {
        add(texts, edit->toPlainText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        add(texts, plain->toPlainText());
    } else if (auto* table = qobject_cast<QTableView*>(&control)) {
        // The cells of a table; a list of files (a file dialog's) holds the user's own names.
        if (const QAbstractItemModel* model = table->model())
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    add(texts, model->data(model->index(row, column)).toString());
    } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        add(texts, line->placeholderText()); // what is typed is the user's own
    } else if (auto* spin = qobject_cast<QSpinBox*>(&control)) {
        add(texts, spin->prefix());
        add(texts, spin->suffix());
        add(texts, spin->specialValueText());
    }
}

inline void addShown(QStringList& texts, QWidget& window, QWidget& within)
{
    for (QWidget* control : within.findChildren<QWidget*>())
        if (control->isVisibleTo(&window))
            addControl(texts, *control);
}

} // namespace visible_texts_detail

// The window's title and the texts of every control shown on it: buttons, labels, check boxes,
// group boxes' titles, the items of the combo boxes, tab titles, column headings, tables' cells,
// text views and spin boxes' words. The page of each tab counts as shown, as one click shows it.
inline QStringList VisibleTexts(QWidget& window)
{
    using namespace visible_texts_detail;
    QStringList texts;
    add(texts, window.windowTitle());
    addShown(texts, window, window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        const int front = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            addShown(texts, window, *tabs->widget(i));
        }
        tabs->setCurrentIndex(front);
    }
    return texts;
}

// The menu bar's titles and every item of its menus and their submenus, as the user opens them.
inline QStringList MenuTexts(QMenuBar& bar)
{
    using namespace visible_texts_detail;
    QStringList texts;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            add(texts, action->text());
            if (QMenu* menu = action->menu())
                walk(menu->actions());
        }
    };
    walk(bar.actions());
    return texts;
}

// Runs `look` on the modal window that the next call opens (a dialog's exec(), a message box),
// once it shows, then closes that window. `scope` ends the wait should no window open.
inline void WhenModalOpens(QObject* scope, std::function<void(QWidget&)> look)
{
    QTimer::singleShot(0, scope, [scope, look = std::move(look)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModalOpens(scope, std::move(look));
            return;
        }
        look(*modal);
        modal->close();
    });
}

// The texts a user reads on hovering or hears from a screen reader: the tool tips, status tips
// and "what's this" of the window's shown controls and of their actions, and the controls'
// accessible names and descriptions.
inline QStringList HelpTexts(QWidget& window)
{
    using namespace visible_texts_detail;
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (widget != &window && !widget->isVisibleTo(&window))
            continue;
        for (const QString& text : {widget->toolTip(), widget->statusTip(), widget->whatsThis(),
                                    widget->accessibleName(), widget->accessibleDescription()})
            add(texts, text);
        for (QAction* action : widget->actions())
            for (const QString& text : {action->toolTip(), action->statusTip(), action->whatsThis()})
                add(texts, text);
    }
    return texts;
}

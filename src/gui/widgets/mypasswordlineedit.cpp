/*
 * Puts a clickable icon in a password field and switches the echo mode on each click, with m_shown
 * as the one record of the state.
 */
#include "gui/widgets/mypasswordlineedit.h"
#include "gui/widgets/myiconcache.h"

#include <QAction>

MyPasswordLineEdit::MyPasswordLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    init();
}

MyPasswordLineEdit::MyPasswordLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    init();
}

MyPasswordLineEdit::~MyPasswordLineEdit()
{
    // Cut off first, so the action cannot call into a field being destroyed.
    if (m_actionShow != nullptr) {
        disconnect(m_actionShow, nullptr, this, nullptr);
        m_actionShow->deleteLater();
    }
}

void MyPasswordLineEdit::init()
{
    m_actionShow = addAction(MyIconCache::icon(m_showIconPath), QLineEdit::TrailingPosition);
    m_actionShow->setObjectName(QStringLiteral("actionShow"));
    setEchoMode(QLineEdit::Password);
    connect(m_actionShow, &QAction::triggered, this, &MyPasswordLineEdit::cb_actionShow_triggered);
}

void MyPasswordLineEdit::cb_actionShow_triggered(bool /*checked*/)
{
    // The action is not checkable, so its argument says nothing and the state is flipped here. The
    // icon shows what the next click does.
    m_shown = !m_shown;
    m_actionShow->setIcon(MyIconCache::icon(m_shown ? m_hideIconPath : m_showIconPath));
    setEchoMode(m_shown ? QLineEdit::Normal : QLineEdit::Password);
}

#include "gui/status/mybasestatuswidget.h"
#include "gui/widgets/myiconcache.h"

#include "core/io/myzvobject.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MyBaseStatusWidget::MyBaseStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset)
    : QWidget(parent), m_object(object)
{
    m_topLayout = new QHBoxLayout();
    m_topLayout->setObjectName(QStringLiteral("baseTopHorizontalLayout"));

    m_bottomLayout = new QHBoxLayout();
    m_bottomLayout->setObjectName(QStringLiteral("baseBottomHorizontalLayout"));
    m_pbRefresh = new QPushButton(MyIconCache::icon(QStringLiteral(":/PrgIcons/RefreshIco")), tr("Refresh"), this);
    m_pbRefresh->setObjectName(QStringLiteral("pbRefresh"));
    m_pbReset = new QPushButton(MyIconCache::icon(QStringLiteral(":/PrgIcons/Clear")), tr("Reset counters"), this);
    m_pbReset->setObjectName(QStringLiteral("pbReset"));
    m_bottomLayout->addWidget(m_pbRefresh);
    m_bottomLayout->addWidget(m_pbReset);
    // setVisible(false) before the widget is shown keeps the button hidden
    // whatever the parent does later.
    m_pbRefresh->setVisible(showRefresh);
    m_pbReset->setVisible(showReset);

    connect(m_pbRefresh, &QPushButton::clicked, this, &MyBaseStatusWidget::cb_pbRefresh_clicked);
    connect(m_pbReset, &QPushButton::clicked, this, &MyBaseStatusWidget::cb_pbReset_clicked);
}

MyBaseStatusWidget::~MyBaseStatusWidget()
{
    deleteTopUi();
    deleteBottomUi();
}

void MyBaseStatusWidget::addBaseWidgetsToVerticalLayout(QVBoxLayout* layout)
{
    if (!layout || !m_topLayout)
        return;
    layout->insertLayout(0, m_topLayout);
    if (m_bottomLayout)
        layout->addLayout(m_bottomLayout);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

namespace MyBaseStatusWidgetRows {

// A row placed in a layout belongs to it; only a row left aside is ours to drop.
void dropUnplaced(QHBoxLayout*& row)
{
    if (row && !row->parent()) {
        row->deleteLater();
        row = nullptr;
    }
}

} // namespace MyBaseStatusWidgetRows

void MyBaseStatusWidget::deleteTopUi()
{
    MyBaseStatusWidgetRows::dropUnplaced(m_topLayout);
}

void MyBaseStatusWidget::deleteBottomUi()
{
    MyBaseStatusWidgetRows::dropUnplaced(m_bottomLayout);
}

void MyBaseStatusWidget::cb_pbRefresh_clicked(bool checked)
{
    Q_UNUSED(checked)
    emit askStatusRequested(m_object ? m_object->getExtendedAddr() : 0);
}

void MyBaseStatusWidget::cb_pbReset_clicked(bool checked)
{
    Q_UNUSED(checked)
    emit clearRequested(m_object ? m_object->getExtendedAddr() : 0);
}

QPixmap MyBaseStatusWidget::statusPicture(const QString& path)
{
    // A path that yields no picture is kept too (as a null pixmap), so it is
    // not looked for again on the next change either.
    const QString key = QStringLiteral("MyBaseStatusWidget:") + path;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

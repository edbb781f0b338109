#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

class MyZvObject;
class QHBoxLayout;
class QPixmap;
class QPushButton;
class QVBoxLayout;

// Base of every status widget: the object shown, an empty top row and a bottom
// row with the refresh and reset buttons. Subclasses re-read their object's
// current status in refresh(); they never read status pushes themselves.
class MyBaseStatusWidget : public QWidget
{
    Q_OBJECT

public:
    // showRefresh and showReset show the two buttons; a hidden one stays built.
    MyBaseStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyBaseStatusWidget() override;

    virtual void refresh() = 0;

    // Puts the top row at the head of layout, then the bottom row and an
    // expanding spacer at its end. Nothing once the rows were handed over.
    void addBaseWidgetsToVerticalLayout(QVBoxLayout* layout);
    // Drop a row that was never placed in a widget.
    void deleteTopUi();
    void deleteBottomUi();

signals:
    void askStatusRequested(uint64_t uid);
    void clearRequested(uint64_t uid);

public slots:
    void cb_pbRefresh_clicked(bool checked);
    void cb_pbReset_clicked(bool checked);

protected:
    // A list refreshes every widget on every push of its module, and most of
    // them show what they showed: a widget keeps the values it drew last
    // (shown) and draws again only when key differs, which then becomes shown.
    template <class Key>
    static bool changedSinceShown(std::optional<Key>& shown, const Key& key)
    {
        if (shown && *shown == key)
            return false;
        shown = key;
        return true;
    }

    // The picture of a resource path, decoded once and then taken from the
    // framework's pixmap cache: a state icon comes back on every change of a
    // busy line's state.
    static QPixmap statusPicture(const QString& path);

    const MyZvObject* m_object;

private:
    QHBoxLayout* m_topLayout = nullptr;
    QHBoxLayout* m_bottomLayout = nullptr;
    QPushButton* m_pbRefresh = nullptr;
    QPushButton* m_pbReset = nullptr;
};

#pragma once
// Whether the clipboard is still the keeper's own, and the end of the keeper once it is not.

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

class QClipboard;

namespace veldarix::app {

// Listens from its construction on: once the clipboard leaves this process, it ends the application's event
// loop. On X11 the server is asked, not Qt: Qt's xcb clipboard answers from the record of its own last set,
// which stays when the server ignored that set (stamped before another program's) or when Qt took the loss
// for an old one (another set stamped the same millisecond), and then it hears of no owner that follows.
// Elsewhere Qt's clipboard says.
class propriete_presse_papier final : public QAbstractNativeEventFilter {
  public:
    explicit propriete_presse_papier(QClipboard& presse_papier);
    ~propriete_presse_papier() override;
    propriete_presse_papier(const propriete_presse_papier&) = delete;
    propriete_presse_papier& operator=(const propriete_presse_papier&) = delete;

    // Whether this process owns the clipboard now.
    bool tenue() const;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

  private:
    QClipboard& presse_papier_;
    // Qt's connection to the X server; none on another platform.
    xcb_connection_t* connexion_ = nullptr;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
};

} // namespace veldarix::app

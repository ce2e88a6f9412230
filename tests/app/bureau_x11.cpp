/*
 * Looks at and acts on the windows of an X server through one xcb connection, as a second client
 * beside the program under test. Queries walk the window tree from the root, recognise a program's
 * windows by the process number they carry, and read the properties set by the program or the
 * window manager. Actions are client messages sent either to a window or to the root for the
 * manager. What arrives by itself (drawings, moves, focus, ping answers, frame requests) is sorted
 * by recoit_evenements into shared counters and lists, so a method that waits has to call it again
 * before reading them.
 */
#include "bureau_x11.hpp"

#include "foundation/proprietes_x11.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <xcb/damage.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

using veldarix::x11::atome;
using veldarix::x11::reponse_x;
using veldarix::x11::valeurs;

// The length asked for counts units of four bytes: 256 of them bring at most 1024 bytes of title,
// and a longer one comes back cut. A window without the property gives an empty title, like one
// that no longer exists.
QString titre_de(xcb_connection_t* connexion, xcb_window_t fenetre) {
    const reponse_x<xcb_get_property_reply_t> reponse(
        xcb_get_property_reply(connexion,
                               xcb_get_property(connexion, 0, fenetre, atome(connexion, "_NET_WM_NAME"),
                                                atome(connexion, "UTF8_STRING"), 0, 256),
                               nullptr));
    if (!reponse)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reponse.get())),
                             xcb_get_property_value_length(reponse.get()));
}

// The children of a window, from the bottom of its stack to the top, and its parent.
struct arbre {
    std::vector<xcb_window_t> enfants;
    // 0 for the root window, which has no parent, and when the query failed.
    xcb_window_t parent = 0;
};

// The children are copied into the vector because the array xcb points to belongs to the reply,
// which is freed on return. The result is a snapshot: a window in it may be gone by the time it is
// asked about, so callers must cope with queries that fail.
arbre arbre_de(xcb_connection_t* connexion, xcb_window_t fenetre) {
    const reponse_x<xcb_query_tree_reply_t> reponse(
        xcb_query_tree_reply(connexion, xcb_query_tree(connexion, fenetre), nullptr));
    if (!reponse)
        return {};
    const xcb_window_t* enfants = xcb_query_tree_children(reponse.get());
    return {{enfants, enfants + xcb_query_tree_children_length(reponse.get())}, reponse->parent};
}

// Whether the window is on screen and shows something (an input-only window shows nothing).
bool montree(xcb_connection_t* connexion, xcb_window_t fenetre) {
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion, xcb_get_window_attributes(connexion, fenetre), nullptr));
    // Viewable means that the window and all its ancestors are mapped. A window destroyed
    // meanwhile gives no reply and counts as not shown.
    return attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE &&
           attributs->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

// Override-redirect windows (menus, tooltips) bypass the window manager and are left out here;
// popups_ouverts looks for those. The test does not prove that a manager is running, only that the
// window leaves itself to one.
bool visible_et_geree(xcb_connection_t* connexion, xcb_window_t fenetre) {
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion, xcb_get_window_attributes(connexion, fenetre), nullptr));
    return attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE && attributs->override_redirect == 0;
}

// The window's outer rectangle (its border included) in root coordinates.
QRect rectangle(xcb_connection_t* connexion, xcb_window_t fenetre, xcb_window_t racine) {
    const reponse_x<xcb_get_geometry_reply_t> geometrie(
        xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, fenetre), nullptr));
    // The translated point is the corner inside the border, hence the border taken off below. With
    // that corner at (12, 32), a border of 2 and a width of 100, the rectangle starts at (10, 30)
    // and is 104 wide.
    const reponse_x<xcb_translate_coordinates_reply_t> coin(xcb_translate_coordinates_reply(
        connexion, xcb_translate_coordinates(connexion, fenetre, racine, 0, 0), nullptr));
    // The window may vanish between the two requests: either failure gives an empty rectangle,
    // which intersects nothing.
    if (!geometrie || !coin)
        return {};
    const int bord = geometrie->border_width;
    return {coin->dst_x - bord, coin->dst_y - bord, geometrie->width + 2 * bord,
            geometrie->height + 2 * bord};
}

// X properties hold 32-bit values, so the process number is narrowed before the comparison. A
// window that does not state its process belongs to no program.
bool du_programme(xcb_connection_t* connexion, xcb_window_t fenetre, qint64 pid) {
    const std::vector<std::uint32_t> v = valeurs(connexion, fenetre, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    return !v.empty() && v.front() == static_cast<std::uint32_t>(pid);
}

// The program's window in a top-level window: itself, or one of its descendants where a window
// manager has put it into a frame of its own.
xcb_window_t client_dans(xcb_connection_t* connexion, xcb_window_t haut, qint64 pid, int profondeur = 3) {
    if (du_programme(connexion, haut, pid))
        return haut;
    // The depth bounds the number of requests: with the default of 3, the top window and three
    // levels below it are examined. A manager that nests its frames deeper would need a larger
    // value.
    if (profondeur == 0)
        return 0;
    // Depth first, from the bottom of each stack: the first window that bears the process number
    // wins, and its own descendants are not searched.
    for (const xcb_window_t enfant : arbre_de(connexion, haut).enfants)
        if (const xcb_window_t client = client_dans(connexion, enfant, pid, profondeur - 1); client != 0)
            return client;
    return 0;
}

// A message of the window manager's protocol (WM_PROTOCOLS) sent to a client window: the protocol, then its
// data (a time, a number the answer carries back, the window).
void envoie_protocole(xcb_connection_t* connexion, xcb_window_t fenetre, const char* protocole,
                      std::uint32_t donnee, std::uint32_t autre_donnee = 0) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = atome(connexion, "WM_PROTOCOLS");
    message.data.data32[0] = atome(connexion, protocole);
    message.data.data32[1] = donnee;
    message.data.data32[2] = autre_donnee;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events that client selected. The unset data fields go out as zeros.
    xcb_send_event(connexion, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);
}

} // namespace

// xcb_connect returns a connection object even when it fails, so the failure is read with
// connecte(), and the constructor then stops before it touches the setup data. The root taken is
// that of the first screen, whichever screen the display name asks for.
bureau_x11::bureau_x11(const QString& affichage)
    : connexion_(xcb_connect(affichage.toLatin1().constData(), nullptr)) {
    if (!connecte())
        return;
    racine_ = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->root;
    horloge_.start();
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connexion_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0)
        return;
    // The version is asked before any other request of the extension, as it requires.
    const reponse_x<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connexion_, xcb_damage_query_version(connexion_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    // Set only once the version is agreed. attend_peinture and recoit_evenements take 0 to mean
    // that no drawing can be reported.
    if (version)
        premier_evenement_damage_ = damage->first_event;
}

// Closing the connection makes the server destroy the windows created through it, so the clipboard
// holder and the dock kept between calls need no cleaning up of their own.
bureau_x11::~bureau_x11() {
    xcb_disconnect(connexion_);
}

bool bureau_x11::connecte() const {
    return xcb_connection_has_error(connexion_) == 0;
}

// The server lets a single client at a time select substructure redirection on the root, so this
// mask in the union of all clients' masks tells that a manager is running now, where properties
// could remain from one that left.
bool bureau_x11::gestionnaire_en_place() const {
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion_, xcb_get_window_attributes(connexion_, racine_), nullptr));
    if (!attributs || (attributs->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) == 0)
        return false;
    // Holding the redirection is not enough, since a manager takes it before it has finished
    // starting. The work area shows that it has got further.
    if (!sans_zone_ni_cadre_)
        return valeurs(connexion_, racine_, "_NET_WORKAREA", XCB_ATOM_CARDINAL).size() >= 4;
    // For a manager that publishes no work area: the root names a check window, which must name
    // itself in the same property. A stale root property that names a destroyed window fails this
    // second reading.
    const std::vector<std::uint32_t> verif =
        valeurs(connexion_, racine_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return !verif.empty() &&
           valeurs(connexion_, verif.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == verif;
}

// The property holds four numbers for each desktop, and the first four, those of the first
// desktop, are used. Without them the whole screen counts as available.
QRect bureau_x11::zone_disponible() const {
    if (const std::vector<std::uint32_t> zone =
            valeurs(connexion_, racine_, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        zone.size() >= 4)
        return {int(zone[0]), int(zone[1]), int(zone[2]), int(zone[3])};
    return rectangle(connexion_, racine_, racine_);
}

std::vector<bureau_x11::fenetre> bureau_x11::fenetres_visibles(qint64 pid) const {
    return fenetres_visibles(std::vector<qint64>{pid});
}

// The result follows the stack from bottom to top. Each top-level window gives at most one entry,
// for the first process number in the list that has a window in it.
std::vector<bureau_x11::fenetre> bureau_x11::fenetres_visibles(const std::vector<qint64>& pids) const {
    std::vector<fenetre> fenetres;
    for (const xcb_window_t haut : arbre_de(connexion_, racine_).enfants) {
        if (!visible_et_geree(connexion_, haut))
            continue;
        for (const qint64 pid : pids) {
            const xcb_window_t client = client_dans(connexion_, haut, pid);
            if (client == 0 || !visible_et_geree(connexion_, client))
                continue;
            const QRect rect_client = rectangle(connexion_, client, racine_);
            const QRect rect_cadre = rectangle(connexion_, haut, racine_);
            const std::vector<std::uint32_t> bords =
                valeurs(connexion_, client, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
            // The extents come as left, right, top, bottom, while adjusted() takes left, top,
            // right, bottom. A client at (100, 100) of 200 by 150 with extents 5, 5, 25, 5 gives
            // (95, 75) and 210 by 180. The frame window can be larger than that when the manager
            // puts invisible margins in it, so its own rectangle serves only when there are no
            // extents or no separate frame.
            const QRect rect_visible =
                bords.size() == 4 && haut != client
                    ? rect_client.adjusted(-int(bords[0]), -int(bords[2]), int(bords[1]), int(bords[3]))
                    : rect_cadre;
            fenetres.push_back(
                {client, haut, rect_client, rect_cadre, rect_visible, titre_de(connexion_, client)});
            break;
        }
    }
    return fenetres;
}

// Whatever client owns them, shown top-level windows count here, override-redirect ones included.
// Touching part of the zone is enough.
bool bureau_x11::couverte(const QRect& zone) const {
    const std::vector<xcb_window_t> hauts = arbre_de(connexion_, racine_).enfants;
    return std::any_of(hauts.begin(), hauts.end(), [&](xcb_window_t haut) {
        return montree(connexion_, haut) && rectangle(connexion_, haut, racine_).intersects(zone);
    });
}

// Unlike fenetres_visibles, this asks only that the top-level window be on screen: a frame already
// shown around a client that is not yet visible gives true.
bool bureau_x11::encadree_a_l_ecran(qint64 pid) const {
    const std::vector<xcb_window_t> hauts = arbre_de(connexion_, racine_).enfants;
    return std::any_of(hauts.begin(), hauts.end(), [&](xcb_window_t haut) {
        return visible_et_geree(connexion_, haut) && client_dans(connexion_, haut, pid) != 0;
    });
}

// Starts from the manager's own list rather than from the window tree, so minimised windows, which
// fenetres_visibles leaves out, are found too.
std::vector<bureau_x11::entree> bureau_x11::liste_des_fenetres(qint64 pid) const {
    // ICCCM's WM_STATE: its first value is the state, 3 for iconic.
    constexpr std::uint32_t iconique = 3;
    const xcb_atom_t etat = atome(connexion_, "WM_STATE");
    std::vector<entree> entrees;
    for (const std::uint32_t client : valeurs(connexion_, racine_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        if (!du_programme(connexion_, client, pid))
            continue;
        // ICCCM gives this property a type of the same name, hence the atom passed twice. A client
        // without it counts as not minimised.
        const std::vector<std::uint32_t> e = valeurs(connexion_, client, etat, etat);
        entrees.push_back({client, titre_de(connexion_, client), !e.empty() && e.front() == iconique});
    }
    return entrees;
}

// Climbs parent by parent until the next one up is the root. A failed query gives parent 0 and
// ends the climb at the last window reached; a window directly under the root is returned as it
// is.
xcb_window_t bureau_x11::sommet(xcb_window_t fenetre) const {
    for (arbre a = arbre_de(connexion_, fenetre); a.parent != 0 && a.parent != racine_;
         a = arbre_de(connexion_, a.parent))
        fenetre = a.parent;
    return fenetre;
}

// Stacking order exists only between siblings, so the top-level ancestors are compared, not the
// windows themselves. Two windows inside the same top-level one have equal ranks, and the answer
// is false.
bool bureau_x11::au_dessus(xcb_window_t haute, xcb_window_t basse) const {
    const std::vector<xcb_window_t> pile = arbre_de(connexion_, racine_).enfants;
    const auto rang = [&](xcb_window_t fenetre) {
        return std::find(pile.begin(), pile.end(), sommet(fenetre)) - pile.begin();
    };
    return rang(haute) > rang(basse);
}

// 0 means no reply or no focus at all, and 1 is the protocol's PointerRoot, not a window.
// recoit_evenements also calls this for the round trip alone.
xcb_window_t bureau_x11::focus() const {
    const reponse_x<xcb_get_input_focus_reply_t> reponse(
        xcb_get_input_focus_reply(connexion_, xcb_get_input_focus(connexion_), nullptr));
    return reponse ? reponse->focus : 0;
}

// The reply is a table of 32 bytes with one bit for each key code, so all bytes at zero means that
// no key is down. No reply counts as keys still held.
bool bureau_x11::touches_relachees() const {
    const reponse_x<xcb_query_keymap_reply_t> reponse(
        xcb_query_keymap_reply(connexion_, xcb_query_keymap(connexion_), nullptr));
    return reponse && std::all_of(std::begin(reponse->keys), std::end(reponse->keys),
                                  [](std::uint8_t touches) { return touches == 0; });
}

bool bureau_x11::offre(xcb_window_t fenetre, const char* action) const {
    const std::vector<std::uint32_t> permises =
        valeurs(connexion_, fenetre, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM);
    return std::find(permises.begin(), permises.end(), atome(connexion_, action)) != permises.end();
}

bool bureau_x11::modale(xcb_window_t fenetre) const {
    const std::vector<std::uint32_t> etats = valeurs(connexion_, fenetre, "_NET_WM_STATE", XCB_ATOM_ATOM);
    return std::find(etats.begin(), etats.end(), atome(connexion_, "_NET_WM_STATE_MODAL")) != etats.end();
}

// The property is a list of types in order of preference; the utility type counts wherever it
// stands in it.
bool bureau_x11::utilitaire(xcb_window_t fenetre) const {
    const std::vector<std::uint32_t> genres =
        valeurs(connexion_, fenetre, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
    return std::find(genres.begin(), genres.end(), atome(connexion_, "_NET_WM_WINDOW_TYPE_UTILITY")) !=
           genres.end();
}

bool bureau_x11::hors_des_barres(xcb_window_t fenetre) const {
    const std::vector<std::uint32_t> etats = valeurs(connexion_, fenetre, "_NET_WM_STATE", XCB_ATOM_ATOM);
    return std::find(etats.begin(), etats.end(), atome(connexion_, "_NET_WM_STATE_SKIP_TASKBAR")) !=
           etats.end();
}

// 0 when the window states no owner.
xcb_window_t bureau_x11::devant(xcb_window_t fenetre) const {
    const std::vector<std::uint32_t> proprietaire =
        valeurs(connexion_, fenetre, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return proprietaire.empty() ? 0 : proprietaire.front();
}

// Goes to the window itself, not to the manager: the program is asked to close it, as by the close
// button, and remains free to refuse or to ask a question first.
void bureau_x11::demande_fermeture(xcb_window_t fenetre) const {
    envoie_protocole(connexion_, fenetre, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
}

void bureau_x11::demande_minimisation(xcb_window_t fenetre) const {
    // ICCCM's IconicState.
    constexpr std::uint32_t iconique = 3;
    message_au_gestionnaire(fenetre, "WM_CHANGE_STATE", {iconique});
}

// The source indication tells the manager that the user asked through a pager. Managers commonly
// obey that, where they may turn down an application that wants to raise itself.
void bureau_x11::demande_activation(xcb_window_t fenetre) const {
    constexpr std::uint32_t par_un_pager = 2;
    message_au_gestionnaire(fenetre, "_NET_ACTIVE_WINDOW", {par_un_pager, XCB_CURRENT_TIME});
}

// The list must hold at most five values, which is all that data32 has room for; those not given
// stay at zero.
void bureau_x11::message_au_gestionnaire(xcb_window_t fenetre, const char* type,
                                         std::initializer_list<std::uint32_t> donnees) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = atome(connexion_, type);
    std::copy(donnees.begin(), donnees.end(), message.data.data32);
    // Sent to the root, while message.window names the window concerned. The two masks deliver it
    // to the clients that selected either on the root: the manager, and this connection too after
    // ecoute_demandes_de_cadre.
    xcb_send_event(connexion_, 0, racine_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion_);
}

// The window carries no process number, so searches by program do not find it, but couverte and
// partie_visible do take it into account. It stays until the caller hands it to
// retire_fenetre_etrangere or the connection closes.
xcb_window_t bureau_x11::montre_fenetre_etrangere(const QRect& place) const {
    const xcb_window_t fenetre = xcb_generate_id(connexion_);
    const std::uint32_t fond = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->white_pixel;
    xcb_create_window(connexion_, XCB_COPY_FROM_PARENT, fenetre, racine_, std::int16_t(place.x()),
                      std::int16_t(place.y()), std::uint16_t(place.width()), std::uint16_t(place.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &fond);
    xcb_map_window(connexion_, fenetre);
    xcb_flush(connexion_);
    return fenetre;
}

void bureau_x11::retire_fenetre_etrangere(xcb_window_t fenetre) const {
    xcb_destroy_window(connexion_, fenetre);
    xcb_flush(connexion_);
}

// A window of the test's own, never shown.
xcb_window_t bureau_x11::nouvelle_fenetre() const {
    const xcb_window_t fenetre = xcb_generate_id(connexion_);
    xcb_create_window(connexion_, XCB_COPY_FROM_PARENT, fenetre, racine_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Nothing is flushed here: the request leaves with the caller's own flush or with the next
    // question that waits for a reply.
    return fenetre;
}

// True once the manager has dealt with the events that came before this call. The proof is a task
// given to it last and seen done: an answer about a frame or, for a manager without work area or
// frame extents, the move of a window.
bool bureau_x11::synchronise_gestionnaire(int attente_ms) {
    return sans_zone_ni_cadre_ ? deplacement_fait(attente_ms) : demande_de_cadre_repondue(attente_ms);
}

bool bureau_x11::demande_de_cadre_repondue(int attente_ms) const {
    // The window manager answers the request for the frame of a window of the test's own after the
    // events that came before.
    const xcb_window_t temoin = nouvelle_fenetre();
    xcb_client_message_event_t demande{};
    demande.response_type = XCB_CLIENT_MESSAGE;
    demande.format = 32;
    demande.window = temoin;
    demande.type = atome(connexion_, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connexion_, 0, racine_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&demande));
    xcb_flush(connexion_);
    const QDeadlineTimer limite(attente_ms);
    bool repondu = false;
    // The property is read before the clock, so an answer that comes during the last pause still
    // counts. At least one reading is made even with a wait of 0.
    while (!(repondu = !valeurs(connexion_, temoin, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty()) &&
           !limite.hasExpired())
        QThread::msleep(5);
    // The window is new at each call, so an answer found on it cannot come from an earlier
    // request; it is destroyed whether the answer came or not.
    xcb_destroy_window(connexion_, temoin);
    xcb_flush(connexion_);
    return repondu;
}

bool bureau_x11::deplacement_fait(int attente_ms) {
    const QDeadlineTimer limite(attente_ms);
    const QRect ecran = rectangle(connexion_, racine_, racine_);
    // Made once and kept for later calls. On a screen 1280 wide it is created at x = 1279, the
    // first call asks for 1278 and the next for 1279 again: asking for the place it already has
    // would leave no change to wait for.
    if (temoin_gere_ == 0) {
        // A dock: managed, never given the keyboard, never framed, kept clear of the program's windows.
        temoin_gere_ = xcb_generate_id(connexion_);
        abscisse_temoin_ = ecran.width() - 1;
        xcb_create_window(connexion_, XCB_COPY_FROM_PARENT, temoin_gere_, racine_,
                          std::int16_t(abscisse_temoin_), std::int16_t(ecran.height() - 1), 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t dock = atome(connexion_, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connexion_, XCB_PROP_MODE_REPLACE, temoin_gere_,
                            atome(connexion_, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
        // ICCCM's WM_HINTS with the input field set, to false.
        const std::uint32_t indications[9] = {1, 0};
        xcb_change_property(connexion_, XCB_PROP_MODE_REPLACE, temoin_gere_, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, std::size(indications), indications);
        xcb_map_window(connexion_, temoin_gere_);
        xcb_flush(connexion_);
    }
    // Until the window manager has put it in a frame of its own, it has not managed it: it would not move it.
    const auto geree = [this] {
        return visible_et_geree(connexion_, temoin_gere_) &&
               arbre_de(connexion_, temoin_gere_).parent != racine_;
    };
    // Shares its deadline with the wait for the move below: attente_ms bounds both together.
    while (!geree())
        if (limite.hasExpired())
            return false;
        else
            QThread::msleep(5);
    // Asked by a pager (source 2), as the window manager obeys it, one pixel to the side and back at the
    // next.
    abscisse_temoin_ = abscisse_temoin_ == ecran.width() - 1 ? ecran.width() - 2 : ecran.width() - 1;
    xcb_client_message_event_t demande{};
    demande.response_type = XCB_CLIENT_MESSAGE;
    demande.format = 32;
    demande.window = temoin_gere_;
    demande.type = atome(connexion_, "_NET_MOVERESIZE_WINDOW");
    constexpr std::uint32_t abscisse_donnee = 1u << 8, par_un_pager = 2u << 12, gravite_statique = 10;
    // The low byte is the gravity, bit 8 says that x is given, and bits 12 and up hold the source:
    // 0x100 | 0x2000 | 10 = 0x210A. As y, width and height are not flagged, their zeros are
    // ignored. Static gravity makes x the place of the window itself, not of its frame, which is
    // what the loop below compares.
    demande.data.data32[0] = abscisse_donnee | par_un_pager | gravite_statique;
    demande.data.data32[1] = std::uint32_t(abscisse_temoin_);
    xcb_send_event(connexion_, 0, racine_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&demande));
    xcb_flush(connexion_);
    while (rectangle(connexion_, temoin_gere_, racine_).x() != abscisse_temoin_)
        if (limite.hasExpired())
            return false;
        else
            QThread::msleep(5);
    return true;
}

// Visibility is not checked: a window created but not yet shown, or hidden again, counts too. The
// title must match exactly.
bool bureau_x11::a_cree(qint64 pid, const QString& titre) const {
    const std::vector<xcb_window_t> hauts = arbre_de(connexion_, racine_).enfants;
    return std::any_of(hauts.begin(), hauts.end(), [&](xcb_window_t haut) {
        const xcb_window_t client = client_dans(connexion_, haut, pid);
        return client != 0 && titre_de(connexion_, client) == titre;
    });
}

bool bureau_x11::popup_ouvert(qint64 pid) const {
    return !popups_ouverts(pid).empty();
}

// The process number is looked for on the top-level window itself, without descending, since a
// manager puts no frame around override-redirect windows. The result goes from the bottom of the
// stack to the top.
std::vector<xcb_window_t> bureau_x11::popups_ouverts(qint64 pid) const {
    std::vector<xcb_window_t> popups;
    for (const xcb_window_t haut : arbre_de(connexion_, racine_).enfants) {
        const reponse_x<xcb_get_window_attributes_reply_t> attributs(xcb_get_window_attributes_reply(
            connexion_, xcb_get_window_attributes(connexion_, haut), nullptr));
        if (attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE &&
            attributs->override_redirect != 0 && du_programme(connexion_, haut, pid))
            popups.push_back(haut);
    }
    return popups;
}

QImage bureau_x11::ecran() const {
    // The root window painted black where no window stands: where it has no background, the server would
    // keep the pixels of the windows that left.
    const std::uint32_t noir = 0;
    xcb_change_window_attributes(connexion_, racine_, XCB_CW_BACK_PIXEL, &noir);
    // A width and height of 0 mean up to the edges. Areas under child windows are not painted, so
    // only the bare root turns black.
    xcb_clear_area(connexion_, 0, racine_, 0, 0, 0, 0);
    // The image of the root includes the windows shown on it, and the size read here serves both
    // the request and the layout of the pixels returned.
    const QRect ecran = rectangle(connexion_, racine_, racine_);
    const reponse_x<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connexion_,
                            xcb_get_image(connexion_, XCB_IMAGE_FORMAT_Z_PIXMAP, racine_, 0, 0,
                                          std::uint16_t(ecran.width()), std::uint16_t(ecran.height()), ~0u),
                            nullptr));
    // Xvfb's 24-bit screens hold a pixel in 32 bits.
    if (!image || image->depth != 24)
        return {};
    // This QImage only wraps the reply's bytes, which are freed on return; copy() gives the caller
    // pixels of its own. A line takes four bytes per pixel, so 1280 pixels make 5120 bytes.
    return QImage(xcb_get_image_data(image.get()), ecran.width(), ecran.height(), ecran.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

// The same hidden window serves each time, so presse_papier() can be compared with it to see
// whether another client has taken the clipboard since.
void bureau_x11::prend_presse_papier() {
    if (porte_presse_papier_ == 0)
        porte_presse_papier_ = nouvelle_fenetre();
    xcb_set_selection_owner(connexion_, porte_presse_papier_, atome(connexion_, "CLIPBOARD"),
                            XCB_CURRENT_TIME);
    xcb_flush(connexion_);
}

xcb_window_t bureau_x11::presse_papier() const {
    const reponse_x<xcb_get_selection_owner_reply_t> reponse(xcb_get_selection_owner_reply(
        connexion_, xcb_get_selection_owner(connexion_, atome(connexion_, "CLIPBOARD")), nullptr));
    return reponse ? reponse->owner : 0;
}

// Painted means at least two different colours: a zone of one plain colour gives false, whatever
// the colour. The zone should lie within the screen, since copy() fills what lies outside with
// black, which would pass for a second colour.
bool bureau_x11::peinte(const QRect& zone) const {
    const QImage vue = ecran().copy(zone);
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            if (vue.pixel(x, y) != vue.pixel(0, 0))
                return true;
    return false;
}

// Starts from the part of the window within the screen and takes off each shown top-level window
// stacked above its own. A window 200 wide whose right half lies under another keeps a region 100
// wide. Its own frame is not taken off, and whether it is itself mapped is left to the caller.
QRegion bureau_x11::partie_visible(xcb_window_t fenetre) const {
    QRegion partie = rectangle(connexion_, fenetre, racine_) & rectangle(connexion_, racine_, racine_);
    const std::vector<xcb_window_t> pile = arbre_de(connexion_, racine_).enfants;
    const auto sienne = std::find(pile.begin(), pile.end(), sommet(fenetre));
    for (auto dessus = sienne == pile.end() ? sienne : std::next(sienne); dessus != pile.end(); ++dessus)
        if (montree(connexion_, *dessus))
            partie -= rectangle(connexion_, *dessus, racine_);
    return partie;
}

::testing::AssertionResult bureau_x11::attend_peinture(const std::vector<xcb_window_t>& fenetres,
                                                       int calme_ms, int attente_ms) {
    // Asks the windows to redraw, then waits until each one in sight has been drawn into and
    // neither they nor their frames have been drawn into for calme_ms. DAMAGE records supply the
    // count and the time of the drawings; attente_ms bounds the whole wait.
    if (premier_evenement_damage_ == 0)
        return ::testing::AssertionFailure() << "the X server reports no drawing (no DAMAGE extension)";
    for (const xcb_window_t fenetre : fenetres)
        if (!visible_et_geree(connexion_, fenetre))
            return ::testing::AssertionFailure() << "window " << fenetre << " is not on screen";
    const QDeadlineTimer limite(attente_ms);
    // The windows in sight, then the frames that a window manager draws around them: a record of the
    // drawings into each (and into their children). A window that others cover whole is asked nothing.
    std::vector<xcb_window_t> dessinees;
    for (const xcb_window_t fenetre : fenetres)
        if (!partie_visible(fenetre).isEmpty())
            dessinees.push_back(fenetre);
    // From here on the position tells the two kinds apart: indexes below a_dessiner are the
    // windows asked about, which must be drawn, and those from it on are frames, which need only
    // be quiet.
    const std::size_t a_dessiner = dessinees.size();
    // The vector grows inside the loop, so it is walked by index up to the size saved before: a
    // range loop would be invalidated, and the frames added would be visited in turn.
    for (std::size_t i = 0; i < a_dessiner; ++i)
        if (const xcb_window_t cadre = sommet(dessinees[i]);
            std::find(dessinees.begin(), dessinees.end(), cadre) == dessinees.end())
            dessinees.push_back(cadre);
    // Their moves too (ConfigureNotify), besides what this connection already hears of them.
    std::vector<std::uint32_t> masques;
    // masques and suivis run parallel to dessinees: the same index gives a window, its former
    // event mask and its record, which the clean-up at the end relies on.
    std::vector<xcb_damage_damage_t> suivis;
    for (const xcb_window_t dessinee : dessinees) {
        const reponse_x<xcb_get_window_attributes_reply_t> attributs(xcb_get_window_attributes_reply(
            connexion_, xcb_get_window_attributes(connexion_, dessinee), nullptr));
        masques.push_back(attributs ? attributs->your_event_mask : 0);
        // Setting a mask replaces the one this connection had on the window, so the former bits
        // are kept in it; otherwise a window watched by ecoute_clavier would stop reporting its
        // focus.
        const std::uint32_t masque = masques.back() | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connexion_, dessinee, XCB_CW_EVENT_MASK, &masque);
        suivis.push_back(xcb_generate_id(connexion_));
        xcb_damage_create(connexion_, suivis.back(), dessinee, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    // From now on recoit_evenements raises deplacement_ when one of these windows is moved or
    // resized.
    deplacees_ = dessinees;
    // A new record reports the whole window at once, drawn or not, and a window that a window manager moves
    // is copied by the server where it goes, its content unchanged: only what is drawn after the request
    // counts, and a move starts it again.
    const auto demande = [&] {
        // The events already in are drained first, so that they fall into the old counts, and only
        // then are the counts set back to zero. The entries must exist in dessins_, as
        // recoit_evenements ignores records it does not find there.
        recoit_evenements();
        for (const xcb_damage_damage_t suivi : suivis)
            dessins_[suivi] = {};
        deplacement_ = false;
        // The argument 1 asks for exposures: the server sends Expose to the window's owner, which
        // makes the program draw it again. Without it the area would be cleared and the owner told
        // nothing.
        for (const xcb_window_t dessinee : dessinees)
            xcb_clear_area(connexion_, 1, dessinee, 0, 0, 0, 0);
        xcb_flush(connexion_);
    };
    demande();
    int recommencements = 0;
    ::testing::AssertionResult fin = ::testing::AssertionSuccess();
    for (;;) {
        recoit_evenements();
        // Past the deadline a move no longer restarts anything, so a window moved without end
        // cannot keep the loop going.
        if (deplacement_ && !limite.hasExpired()) {
            demande();
            ++recommencements;
            continue;
        }
        std::vector<xcb_window_t> pas_dessinees;
        // Stays 0 when nothing has been drawn, as when each window is wholly covered: the calm is
        // then measured from the start of horloge_ and is usually reached at once.
        qint64 dernier = 0;
        for (std::size_t i = 0; i < suivis.size(); ++i) {
            const dessins& d = dessins_[suivis[i]];
            // A window gone meanwhile shows nothing any more: it is not waited for.
            if (d.nombre > 0)
                dernier = std::max(dernier, d.dernier_ms);
            else if (i < a_dessiner && visible_et_geree(connexion_, dessinees[i]))
                pas_dessinees.push_back(dessinees[i]);
        }
        // With calme_ms at 200 and the last drawing noted at 1000, the wait ends at 1200 at the
        // earliest, and a new drawing at 1150 puts it off to 1350. Tested before the deadline, so
        // a calm reached just in time is a success.
        if (pas_dessinees.empty() && horloge_.elapsed() - dernier >= calme_ms)
            break;
        if (limite.hasExpired()) {
            fin = ::testing::AssertionFailure();
            if (pas_dessinees.empty()) {
                fin << "the windows were still being drawn into after " << attente_ms
                    << " ms, never left alone " << calme_ms << " ms (started again " << recommencements
                    << " times as the window manager moved one):";
                // Which ones, to tell a window that keeps drawing itself from a frame that keeps changing.
                for (std::size_t i = 0; i < suivis.size(); ++i)
                    if (const dessins& d = dessins_[suivis[i]]; d.nombre > 0)
                        fin << " window " << dessinees[i] << (i < a_dessiner ? "" : " (a frame)") << " drawn "
                            << d.nombre << " times, last " << horloge_.elapsed() - d.dernier_ms << " ms ago;";
            } else
                for (const xcb_window_t fenetre : pas_dessinees)
                    fin << "window " << fenetre << " was not drawn within " << attente_ms
                        << " ms of being asked to: it shows what stood there before. ";
            break;
        }
        QThread::msleep(10);
    }
    // Success and timeout both leave the loop by break, so this runs in either case: the records
    // go, and each window gets back the mask this connection had on it.
    for (std::size_t i = 0; i < suivis.size(); ++i) {
        xcb_damage_destroy(connexion_, suivis[i]);
        dessins_.erase(suivis[i]);
        xcb_change_window_attributes(connexion_, dessinees[i], XCB_CW_EVENT_MASK, &masques[i]);
    }
    deplacees_.clear();
    xcb_flush(connexion_);
    return fin;
}

// The folder is created first because saving an image does not do it. The image format follows
// from the file's extension.
void bureau_x11::photographie(const QString& chemin) const {
    QDir().mkpath(QFileInfo(chemin).path());
    ecran().save(chemin);
}

// Imitates what a departed manager leaves on the root: a list of supported features and the name
// of a check window. The identifier remains a valid number once the window is destroyed, so with
// temoin::disparu the property names a window that no longer exists; otherwise the window exists
// but does not name itself. gestionnaire_en_place must not be taken in by either.
void bureau_x11::laisse_traces_de_gestionnaire(temoin t) {
    const xcb_window_t fenetre_temoin = nouvelle_fenetre();
    if (t == temoin::disparu)
        xcb_destroy_window(connexion_, fenetre_temoin);
    const std::uint32_t comprises[] = {
        atome(connexion_, "_NET_SUPPORTED"), atome(connexion_, "_NET_SUPPORTING_WM_CHECK"),
        atome(connexion_, "_NET_REQUEST_FRAME_EXTENTS"), atome(connexion_, "_NET_FRAME_EXTENTS"),
        atome(connexion_, "_NET_WORKAREA")};
    xcb_change_property(connexion_, XCB_PROP_MODE_REPLACE, racine_, atome(connexion_, "_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, std::size(comprises), comprises);
    xcb_change_property(connexion_, XCB_PROP_MODE_REPLACE, racine_,
                        atome(connexion_, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1,
                        &fenetre_temoin);
    xcb_flush(connexion_);
}

// Brings in the messages that clients send to the root for the manager, without redirecting
// anything, so this connection does not become the manager. It replaces whatever mask this
// connection had on the root.
void bureau_x11::ecoute_demandes_de_cadre() {
    const std::uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connexion_, racine_, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(connexion_);
}

// A running total that is not set back to zero on reading: compare two readings to count the
// requests made between them.
int bureau_x11::demandes_de_cadre() {
    recoit_evenements();
    return demandes_de_cadre_;
}

// The ping joins the queue behind the events already sent to the program, so its answer shows that
// the program has got through them. False when no answer comes within attente_ms.
bool bureau_x11::a_tout_traite(xcb_window_t fenetre, int attente_ms) {
    // The answer goes to the root window, to those that listen to its changes.
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion_, xcb_get_window_attributes(connexion_, racine_), nullptr));
    const std::uint32_t masque = attributs ? attributs->your_event_mask : 0;
    const std::uint32_t avec_reponse = masque | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connexion_, racine_, XCB_CW_EVENT_MASK, &avec_reponse);
    // The number travels in the field meant for a time and comes back in the answer. As it grows
    // with each call, a late answer to an earlier ping is not taken for this one.
    envoie_protocole(connexion_, fenetre, "_NET_WM_PING", ++ping_, fenetre);
    const QDeadlineTimer limite(attente_ms);
    for (recoit_evenements(); ping_rendu_ != ping_ && !limite.hasExpired(); recoit_evenements())
        QThread::msleep(10);
    // The root gets its former mask back, so that listening begun by ecoute_demandes_de_cadre goes
    // on.
    xcb_change_window_attributes(connexion_, racine_, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(connexion_);
    return ping_rendu_ == ping_;
}

void bureau_x11::ecoute_clavier(xcb_window_t fenetre) {
    const std::uint32_t masque = XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(connexion_, fenetre, XCB_CW_EVENT_MASK, &masque);
    // Focus events that came before this call are taken in and then forgotten, so
    // a_pris_le_clavier tells only of what follows. Erasing before draining would let an old one
    // slip back in.
    recoit_evenements();
    std::erase(ont_pris_le_clavier_, fenetre);
}

bool bureau_x11::a_pris_le_clavier(xcb_window_t fenetre) {
    recoit_evenements();
    return std::find(ont_pris_le_clavier_.begin(), ont_pris_le_clavier_.end(), fenetre) !=
           ont_pris_le_clavier_.end();
}

void bureau_x11::recoit_evenements() {
    // A round trip: every event the server sent before this question has come in.
    focus();
    const xcb_atom_t demande = atome(connexion_, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t ping = atome(connexion_, "_NET_WM_PING");
    // Polling returns null once the queue is empty, which ends the loop without waiting. Each
    // event is owned by the holder and freed at the end of its turn.
    while (const reponse_x<xcb_generic_event_t> evenement{xcb_poll_for_event(connexion_)}) {
        // The top bit marks events sent by another client with SendEvent: a client message, type
        // 33, then arrives as 161, and 161 & 0x7F gives 33 again. Without the mask, pings and
        // frame requests would not be recognised.
        const auto type = evenement->response_type & 0x7F;
        if (type == XCB_CONFIGURE_NOTIFY) {
            const xcb_window_t deplacee =
                reinterpret_cast<const xcb_configure_notify_event_t*>(evenement.get())->window;
            deplacement_ =
                deplacement_ || std::find(deplacees_.begin(), deplacees_.end(), deplacee) != deplacees_.end();
        }
        // The server assigns an extension's event numbers at run time, so the type is compared
        // with the base read in the constructor.
        if (premier_evenement_damage_ != 0 && type == premier_evenement_damage_ + XCB_DAMAGE_NOTIFY) {
            const auto* dessin = reinterpret_cast<const xcb_damage_notify_event_t*>(evenement.get());
            // Late events of a record already destroyed find no entry here and are dropped.
            if (const auto suivi = dessins_.find(dessin->damage); suivi != dessins_.end()) {
                ++suivi->second.nombre;
                // The time is that of reading, not of drawing, so the calm measured by
                // attend_peinture depends on events being drained often.
                suivi->second.dernier_ms = horloge_.elapsed();
            }
        }
        if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(evenement.get());
            if (message->type == demande)
                ++demandes_de_cadre_;
            else if (message->window == racine_ && message->data.data32[0] == ping)
                ping_rendu_ = message->data.data32[1];
        }
        if (type != XCB_FOCUS_IN)
            continue;
        // Details 0 to 4 tell of a focus given to the window, or passing through it to or from
        // another; 5 and above concern the pointer or the root. A window can be listed several
        // times, which is harmless: the list is only searched, and ecoute_clavier erases all its
        // entries at once.
        const auto* entree = reinterpret_cast<const xcb_focus_in_event_t*>(evenement.get());
        // The moves of a grab, and a focus that follows the pointer, give nobody the keyboard.
        if ((entree->mode == XCB_NOTIFY_MODE_NORMAL || entree->mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
            entree->detail <= XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL)
            ont_pris_le_clavier_.push_back(entree->event);
    }
}

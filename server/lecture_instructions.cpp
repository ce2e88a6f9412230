/*
 * Pulls a file through a sliding buffer and cuts it into decoded lines. The constructor gathers
 * the first bytes, entete_de finds the row they match, commence_lignes takes the encoding and the
 * line end from there, and ligne_suivante then gives the lines; it needs that order, since it cuts
 * by what commence_lignes found. They share position_, the first byte of the buffer not yet used,
 * and remplit, the one place that reads, which drops what lies before position_ and so shifts the
 * indexes into the buffer.
 */
#include "server/lecture_instructions.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

using veldarix::codage::encodage;

constexpr std::array<entete_instructions, 8> entetes = {{
    {{0xA7, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72, 0x69}, encodage::windows_latin_1, 0, 9},
    {{0xA4, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72, 0x69}, encodage::mac_roman, 0, 9},
    {{0xC2, 0xA7, 0x56, 0x65, 0x6C, 0x64, 0x61, 0x72}, encodage::utf8, 0, 10},
    {{0xEF, 0xBB, 0xBF, 0xC2, 0xA7, 0x56, 0x65, 0x6C}, encodage::utf8, 3, 13},
    {{0x00, 0xA7, 0x00, 0x56, 0x00, 0x65, 0x00, 0x6C}, encodage::utf16_be, 0, 18},
    {{0xFE, 0xFF, 0x00, 0xA7, 0x00, 0x56, 0x00, 0x65}, encodage::utf16_be, -2, 20},
    {{0xA7, 0x00, 0x56, 0x00, 0x65, 0x00, 0x6C, 0x00}, encodage::utf16_le, 0, 18},
    {{0xFF, 0xFE, 0xA7, 0x00, 0x56, 0x00, 0x65, 0x00}, encodage::utf16_le, 2, 20},
}};

constexpr std::size_t taille_tampon = 64 * 1024;
constexpr std::size_t taille_premiers_octets = 64;

} // namespace

const entete_instructions* entete_de(std::string_view premiers_octets) {
    // The comparison below takes eight bytes without looking at the length, so a shorter text has
    // to leave here.
    if (premiers_octets.size() < 8) {
        return nullptr;
    }
    for (const auto& e : entetes) {
        // Where char is signed, a byte such as 0xA7 would compare as a negative number and match
        // no row without the cast.
        if (std::equal(e.debut.begin(), e.debut.end(), premiers_octets.begin(),
                       [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
            return &e;
        }
    }
    return nullptr;
}

lecteur_instructions::lecteur_instructions(int descripteur, std::uint64_t taille)
    : descripteur_(descripteur), taille_(taille) {
    // A read may give less than was asked, hence the loop. position_ stays 0, so these bytes
    // remain in the buffer for what follows.
    while (tampon_.size() < taille_premiers_octets && remplit()) {
    }
    premiers_ = tampon_.substr(0, taille_premiers_octets);
}

bool lecteur_instructions::remplit() {
    if (fin_fichier_) {
        return false;
    }
    tampon_.erase(0, position_);
    position_ = 0;
    const std::size_t avant = tampon_.size();
    // A block, but no more than what the size at opening leaves to read and one byte, which tells
    // whether the file grew since: most requests are small.
    const std::uint64_t attendus = taille_ > octets_lus_ ? taille_ - octets_lus_ : 0;
    // With 100 bytes left over, the block is 65436 and fills the buffer to 64 KiB; with 70000 left
    // over it is still 64, so a read asks for something even when the buffer is already large.
    const std::size_t bloc = std::max(taille_tampon, avant + taille_premiers_octets) - avant;
    tampon_.resize(avant + (attendus == 0
                                ? bloc
                                : static_cast<std::size_t>(std::min<std::uint64_t>(bloc, attendus + 1))));
    ssize_t lus = 0;
    do {
        // A signal can interrupt the read before any byte came; that is no failure, and the read
        // is made again.
        lus = ::read(descripteur_, tampon_.data() + avant, tampon_.size() - avant);
    } while (lus < 0 && errno == EINTR);
    if (lus <= 0) {
        // Zero is the end of the file and a negative count a failure. Both stop the reading for
        // good; erreur_ alone tells them apart.
        erreur_ = lus < 0;
        fin_fichier_ = true;
        // A count of -1 would become a huge size in the sums below; 0 brings the buffer back to
        // the bytes it held before.
        lus = 0;
    }
    // A file of 500 bytes: the first read asks for 501 and gets 500, so the buffer is not full,
    // the total matches, and the end is known after one read. Had the file grown, the buffer would
    // be full and the reading would go on.
    const bool tampon_plein = avant + static_cast<std::size_t>(lus) == tampon_.size();
    tampon_.resize(avant + static_cast<std::size_t>(lus));
    octets_lus_ += static_cast<std::uint64_t>(lus);
    // The size known at opening, all of it read and no more: a further read would only say the end.
    if (lus > 0 && !tampon_plein && octets_lus_ == taille_) {
        fin_fichier_ = true;
    }
    return lus > 0;
}

bool lecteur_instructions::disponible(std::size_t octets) {
    // Counted from position_, because remplit may move the bytes but keeps the unused ones there.
    while (tampon_.size() - position_ < octets) {
        if (!remplit()) {
            return false;
        }
    }
    return true;
}

std::string lecteur_instructions::reste_depuis(std::size_t position) {
    // The position counts from the start of the buffer, which is the start of the file only as
    // long as remplit has dropped nothing: call this before taking lines.
    position_ = std::min(position, tampon_.size());
    std::string reste;
    do {
        reste.append(tampon_, position_);
        // Marks the whole buffer as used, so that remplit empties it and the next turn appends new
        // bytes only.
        position_ = tampon_.size();
    } while (remplit());
    return reste;
}

char32_t lecteur_instructions::unite(std::size_t position) const {
    // The caller makes sure that largeur_ bytes are there. The cast keeps a byte above 0x7F from
    // being widened as a negative number.
    const auto octet = [this](std::size_t p) { return static_cast<unsigned char>(tampon_[p]); };
    switch (codage_) {
    case encodage::utf16_le:
        return static_cast<char32_t>(octet(position) | octet(position + 1) << 8);
    case encodage::utf16_be:
        return static_cast<char32_t>(octet(position) << 8 | octet(position + 1));
    default:
        return octet(position);
    }
}

bool lecteur_instructions::commence_lignes(const entete_instructions& entete) {
    codage_ = entete.codage;
    largeur_ = codage_ == encodage::utf16_le || codage_ == encodage::utf16_be ? 2 : 1;
    position_ = std::min(entete.longueur, tampon_.size());
    // In UTF-8 the three bytes of U+2028 or U+2029 first; else one unit, and the one after a CR.
    if (codage_ == encodage::utf8 && disponible(3) && tampon_.compare(position_, 2, "\xE2\x80") == 0 &&
        (tampon_[position_ + 2] == '\xA8' || tampon_[position_ + 2] == '\xA9')) {
        separateur_ = separateur::unicode;
        separateur_unicode_ = tampon_[position_ + 2] == '\xA8' ? 0x2028 : 0x2029;
        position_ += 3;
    } else {
        if (!disponible(largeur_)) {
            return false;
        }
        const char32_t candidat = unite(position_);
        position_ += largeur_;
        if (candidat == U'\n') {
            separateur_ = separateur::lf;
        } else if (largeur_ == 2 && (candidat == 0x2028 || candidat == 0x2029)) {
            separateur_ = separateur::unicode;
            separateur_unicode_ = candidat;
        } else if (candidat == U'\r') {
            // At the end of the file no unit follows, and a lone CR is the separator. Otherwise
            // the unit after it is taken only if it is LF; if not, it already belongs to the first
            // line.
            const bool suivi_de_lf = disponible(largeur_) && unite(position_) == U'\n';
            separateur_ = suivi_de_lf ? separateur::crlf : separateur::cr;
            position_ += suivi_de_lf ? largeur_ : 0;
        } else {
            return false;
        }
    }
    switch (separateur_) {
    case separateur::lf:
        fin_de_ligne_ = QStringLiteral("\n");
        break;
    case separateur::cr:
        fin_de_ligne_ = QStringLiteral("\r");
        break;
    case separateur::crlf:
        fin_de_ligne_ = QStringLiteral("\r\n");
        break;
    case separateur::unicode:
        fin_de_ligne_ = QString(QChar(static_cast<char16_t>(separateur_unicode_)));
        break;
    }
    return true;
}

int lecteur_instructions::longueur_separateur(std::size_t position) const {
    const int largeur = static_cast<int>(largeur_);
    const char32_t u = unite(position);
    switch (separateur_) {
    case separateur::lf:
        return u == U'\n' ? largeur : 0;
    case separateur::cr:
        return u == U'\r' ? largeur : 0;
    case separateur::crlf:
        // Every CR LF, lone CR and lone LF cuts.
        if (u == U'\n') {
            return largeur;
        }
        if (u != U'\r') {
            return 0;
        }
        if (position + 2 * largeur_ <= tampon_.size()) {
            return unite(position + largeur_) == U'\n' ? 2 * largeur : largeur;
        }
        // The CR is the last unit in the buffer: its LF may come with the next block, so the
        // answer waits unless the file has ended.
        return fin_fichier_ ? largeur : -1;
    case separateur::unicode:
        if (largeur_ == 2) {
            return u == separateur_unicode_ ? largeur : 0;
        }
        if (u != 0xE2) {
            return 0;
        }
        if (position + 3 <= tampon_.size()) {
            const char dernier = separateur_unicode_ == 0x2028 ? '\xA8' : '\xA9';
            return tampon_[position + 1] == '\x80' && tampon_[position + 2] == dernier ? 3 : 0;
        }
        // Fewer than three bytes are left. At the end of the file they cannot be the separator and
        // stay text.
        return fin_fichier_ ? 0 : -1;
    }
    return 0;
}

bool lecteur_instructions::ligne_suivante(ligne& l) {
    if (derniere_donnee_) {
        return false;
    }
    ligne_.clear();
    l.trop_longue = false;
    const auto garde = [&](std::size_t debut, std::size_t fin) {
        // ligne_ may be filled over several blocks. With 65000 bytes kept and 1000 more to add,
        // place is 536: 536 bytes are added and the line is marked as cut. The rest is passed over
        // without being stored.
        const std::size_t place = longueur_maximale_ligne - std::min(ligne_.size(), longueur_maximale_ligne);
        if (fin - debut > place) {
            l.trop_longue = true;
        }
        ligne_.append(tampon_, debut, std::min(fin - debut, place));
    };
    const auto rend = [&](bool suivie) {
        l.suivie = suivie;
        l.texte = veldarix::codage::decode(ligne_, codage_);
        return true;
    };
    const bool octet_seul = largeur_ == 1 && (separateur_ == separateur::lf || separateur_ == separateur::cr);
    std::size_t i = position_;
    for (;;) {
        // At the end of the file, a separator that waited for the next bytes is decided as it is.
        const bool plus_rien_a_lire = fin_fichier_;
        while (i + largeur_ <= tampon_.size()) {
            if (octet_seul) {
                // One byte to look for: the common case of large files.
                const void* trouve = std::memchr(
                    tampon_.data() + i, separateur_ == separateur::lf ? '\n' : '\r', tampon_.size() - i);
                if (trouve == nullptr) {
                    i = tampon_.size();
                    break;
                }
                i = static_cast<std::size_t>(static_cast<const char*>(trouve) - tampon_.data());
            }
            const int longueur = longueur_separateur(i);
            if (longueur < 0) {
                // Leaves i on the undecided separator: the text before it is kept below, and it is
                // looked at again from position_ after the next read.
                break;
            }
            if (longueur > 0) {
                garde(position_, i);
                position_ = i + static_cast<std::size_t>(longueur);
                return rend(true);
            }
            i += largeur_;
        }
        // What was scanned moves to ligne_ before the read, so the buffer keeps only a few
        // undecided bytes and does not grow with a long line.
        garde(position_, i);
        position_ = i;
        if (plus_rien_a_lire) {
            // The last line, with whatever incomplete unit ends the file.
            garde(position_, tampon_.size());
            position_ = tampon_.size();
            derniere_donnee_ = true;
            return rend(false);
        }
        // The result is not needed: when nothing more comes, fin_fichier_ is set and the next turn
        // gives the last line.
        remplit();
        i = position_;
    }
}

} // namespace veldarix::serveur

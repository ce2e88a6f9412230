#pragma once
// The controls as the preference accessors see them. The widgets implement these; a change made
// through them runs the control's change handling, as a change by the user does.

#include <QString>

#include <cstdint>

namespace veldarix::preferences {

class controle_enregistrable {
  public:
    virtual ~controle_enregistrable() = default;
    // The control's own name in its window: the name part of its key.
    virtual QString nom() const = 0;
};

class case_a_cocher : public controle_enregistrable {
  public:
    virtual bool coche() const = 0;
    virtual void definit_coche(bool coche) = 0;
};

class menu_local : public controle_enregistrable {
  public:
    virtual std::int64_t nb_lignes() const = 0;
    // -1 when no row is selected.
    virtual std::int64_t index_selection() const = 0;
    virtual void selectionne(std::int64_t index) = 0;
};

// A single-line text field or a multi-line text area.
class champ_texte : public controle_enregistrable {
  public:
    virtual QString texte() const = 0;
    virtual void definit_texte(const QString& texte) = 0;
};

// A pop-up of printer resolutions: resolution rows in ascending order of value (a decimal comma
// where there are decimals, "812,8"), and always "Autre..." as the last row.
class menu_resolution : public menu_local {
  public:
    virtual QString texte_ligne(std::int64_t index) const = 0;
    virtual void supprime_lignes() = 0;
    virtual void ajoute_ligne(const QString& texte) = 0;
    virtual void insere_ligne(std::int64_t index, const QString& texte) = 0;
    // Appends the row "Autre...".
    virtual void ajoute_item_autre() = 0;
};

} // namespace veldarix::preferences

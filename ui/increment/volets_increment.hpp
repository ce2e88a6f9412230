#pragma once
// The windowed program's wiring of this family: the pane of incremented barcodes takes the place of its
// stand-in as the pane of content 5.
namespace veldarix {

void enregistre_volet_creer_fichier();

} // namespace veldarix

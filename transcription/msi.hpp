#pragma once
// The MSI check digit, shared by the MSI and APB encoders.

#include "transcription/transcription_bibliotheque.hpp"

#include <cstdint>

namespace veldarix::transcription_bibliotheque {

// MSI mod-10 (Luhn) check digit "0" to "9" of the digits 0 to dernier (-1: the last one). The digit at
// dernier and every second one before it count double. No digit gives "0".
chaine msi_calcule_checksum(const texte& chiffres, std::int64_t dernier);

} // namespace veldarix::transcription_bibliotheque

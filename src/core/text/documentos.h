#pragma once

#include "core/text/checagem.h"

#include <QString>
#include <QStringView>

namespace arv::texto {

// Removes ".", ",", "/", "-" and ":"; the placeholder "_" stays. The empty mask
// of a phone box ("____-____") becomes the empty text.
QString LIMPAR_MASCARA(QStringView texto);

// Check digits of a CNPJ / CPF (modulus 11 of the Receita Federal). The caller's
// text is replaced by its unmasked form, whatever the answer. Only the check
// digits are tested: a position that is not a digit, or is missing, counts 0.
bool CONSISTIR_CNPJ(QString &cnpj);
bool CONSISTIR_CPF(QString &cpf);
// The same checks, leaving the text alone.
bool cnpjValido(QStringView cnpj);
bool cpfValido(QStringView cpf);

// At least six characters and exactly one "@".
bool CONSISTIR_EMAIL(QStringView email);

// ---- State registration ----------------------------------------------------
// The IE against the rule of its state (two capital letters); cMun, the IBGE
// municipality code, is read for MG only. A state outside the 27 has no rule.
Checagem checarInscricaoEstadual(QStringView uf, QStringView ie, qint32 cMun);
// Replaces the caller's IE by its unmasked text, then checks it.
Checagem checarInscricaoEstadual(QStringView uf, QString &ie, qint32 cMun);
// The message of a wrong number of digits, told without an icon.
QString mensagemTamanhoIE();

} // namespace arv::texto

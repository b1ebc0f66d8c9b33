#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/db/valor.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace arv::db {

// Small readers shared by the lookups and the list fillers.

// Runs one read on a connection opened by name and given back at once. A read
// the screen started ahead (LeiturasAntecipadas, current on this thread) of the
// same statement and values on the same database is taken instead, before any
// link is taken: then nothing is sent to any server, not even a link's check.
Resultado lerEm(const QString &nomeConexao, const QString &sql, const Parametros &valores = {});
inline Resultado lerEm(const QString &nomeConexao, const Consulta &c)
{
    return lerEm(nomeConexao, c.sql(), c.parametros());
}

// A field as a whole number: digits as they are, a fraction rounded half away
// from zero; 0 for NULL or text that is no number.
qint32 inteiroArredondado(const Campo &campo);

// Decimal text ("-12.3400") as a whole number of 10^-casas units, exactly;
// nullopt when it is no number or carries more non-zero decimals.
std::optional<qint64> decimalEscalado(const QString &texto, int casas);

// A key typed or held in a label, when it is a whole number.
std::optional<qint64> chaveNumerica(const QString &texto);

// "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA".
Aviso avisoNaoLocalizado();

// The non-NULL values of the first column, in the order read; with
// avisarVazio, an empty result carries the not-found message.
ComAviso<QStringList> lerLista(const QString &nomeConexao, const QString &sql, const Parametros &valores,
                               bool avisarVazio);

// A column of the first row as text: semLinha for no row, "VERIFICAR CAMPO NULO"
// for NULL.
QString textoDaPrimeira(const Resultado &r, const QString &semLinha);

} // namespace arv::db

#include "core/db/diagnostico.h"

#include <sqlext.h>
#include <sqlucode.h>

namespace arv::db::detalhe {

namespace {

constexpr int kSentencaDesconhecida = 1243; // ER_UNKNOWN_STMT_HANDLER

} // namespace

Diagnostico diagnostico(SQLSMALLINT tipo, SQLHANDLE h)
{
    Diagnostico d;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR estado[6] = {};
        SQLWCHAR texto[1024] = {};
        SQLINTEGER nativo = 0;
        SQLSMALLINT tam = 0;
        const SQLRETURN r = SQLGetDiagRecW(tipo, h, i, estado, &nativo, texto, 1023, &tam);
        if (!SQL_SUCCEEDED(r))
            break;
        if (i == 1) {
            d.estado = QString::fromUtf16(reinterpret_cast<const char16_t *>(estado), 5);
            d.nativo = nativo;
        } else {
            d.mensagem += u' ';
        }
        d.mensagem += QString::fromUtf16(reinterpret_cast<const char16_t *>(texto), qMin<int>(tam, 1023));
    }
    return d;
}

bool ligacaoPerdida(const Diagnostico &d)
{
    return d.estado == u"08S01" || d.estado == u"08003" || d.nativo == 2006 || d.nativo == 2013;
}

bool derrubaSentencas(const Diagnostico &d)
{
    return ligacaoPerdida(d) || d.estado.startsWith(u"HYT") || d.estado == u"40001" || d.nativo == kSentencaDesconhecida
        || d.nativo == kNoNaoPronto || d.nativo == 1180 || d.nativo == 1205 || d.nativo == 1213;
}

} // namespace arv::db::detalhe

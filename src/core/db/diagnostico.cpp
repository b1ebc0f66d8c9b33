#include "core/db/diagnostico.h"

#include <sqlext.h>
#include <string_view>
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

bool ligacaoPerdida(QStringView estado, int nativo, QStringView mensagem)
{
    // Communication link failure, connection not open, connection failure during
    // a transaction.
    if (estado == u"08S01" || estado == u"08003" || estado == u"08007")
        return true;
    // Gone away, lost during a query, lost with a system error; a connection the
    // server killed (its own shutdown, or KILL).
    if (nativo == 2006 || nativo == 2013 || nativo == 2055 || nativo == 1927)
        return true;
    // A general error of the driver whose words say it (its number is not always
    // kept); never a server's refusal, whose text may quote a user's value.
    if (!(estado.isEmpty() || estado == u"HY000") || (nativo != 0 && nativo < 2000))
        return false;
    static constexpr std::u16string_view kPalavras[] = {u"Lost connection", u"has gone away", u"Connection reset",
                                                        u"Broken pipe", u"Communication link failure"};
    for (const std::u16string_view p : kPalavras)
        if (mensagem.contains(QStringView(p.data(), qsizetype(p.size())), Qt::CaseInsensitive))
            return true;
    return false;
}

bool ligacaoPerdida(const Diagnostico &d)
{
    return ligacaoPerdida(d.estado, d.nativo, d.mensagem);
}

bool derrubaSentencas(const Diagnostico &d)
{
    return ligacaoPerdida(d) || d.estado.startsWith(u"HYT") || d.estado == u"40001" || d.nativo == kSentencaDesconhecida
        || d.nativo == kNoNaoPronto || d.nativo == 1180 || d.nativo == 1205 || d.nativo == 1213;
}

} // namespace arv::db::detalhe

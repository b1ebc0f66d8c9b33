#include "core/db/configuracao.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura.h"
#include "core/text/arredondamento.h"

#include <QHash>

#include <limits>
#include <mutex>

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
const QString kConfarv = QStringLiteral("CONFARV");

QString selecionar(const QString &coluna, const QString &tabela)
{
    return QStringLiteral("SELECT ") + exigirIdentificador(coluna) + QStringLiteral(" FROM ") + exigirIdentificador(tabela);
}

// First live row of the company (or of the general table when cRSS is empty).
Campo configuracao(const QString &tabela, const QString &coluna, std::optional<qint32> cRSS)
{
    QString sql = selecionar(coluna, tabela) + QStringLiteral(" WHERE SIT_REG = 'E'");
    Parametros p;
    if (cRSS) {
        sql += QStringLiteral(" AND cRSS = ?");
        p.push_back(*cRSS);
    }
    const Resultado r = lerEm(kConfarv, sql + QStringLiteral(" LIMIT 1"), p);
    if (r.vazio())
        return std::nullopt;
    return r.primeira().campo(0);
}

// A value read as a whole number; NULL is 0. A value that is no number, or none a
// 32-bit whole number holds, is a failure of the caller's step, not a code 0.
qint32 inteiroDoValor(const Campo &valor, const QString &oQue, texto::Arredondamento arredondamento)
{
    if (!valor)
        return 0;
    const auto escrito = texto::detalhe::lerFormaBanco(*valor);
    const auto v = escrito ? texto::detalhe::escalar(*escrito, 0, arredondamento) : std::nullopt;
    if (!v || *v > std::numeric_limits<qint32>::max() || *v < std::numeric_limits<qint32>::min())
        throw ErroBanco(oQue + QStringLiteral(" não é um número: ") + *valor);
    return static_cast<qint32>(*v);
}

// A setting read as a whole number, a fraction rounded half to even (2.5 is 2,
// 3.5 is 4, 0.38 is 0) as the suite's whole-number conversion does; callers that
// need the fraction read the setting as a rate.
qint32 inteiroArredondadoAoPar(const Campo &valor, const QString &coluna)
{
    return inteiroDoValor(valor, QStringLiteral("configuração ") + coluna, texto::Arredondamento::MetadeParaPar);
}

// The first row's value of a look-up as a code, a fraction rounded to the nearest
// whole number (half away from zero); 0 without a row.
qint32 codigoDaPrimeira(const Resultado &r, const QString &coluna)
{
    return r.vazio() ? 0
                     : inteiroDoValor(r.primeira().campo(0), QStringLiteral("valor de ") + coluna,
                                      texto::Arredondamento::MetadeParaCima);
}

texto::Taxa taxa(const Campo &valor, const QString &coluna)
{
    if (!valor)
        return {};
    const auto v = decimalEscalado(*valor, texto::Taxa::casas);
    if (!v)
        throw ErroBanco(QStringLiteral("configuração ") + coluna + QStringLiteral(" não é uma taxa: ") + *valor);
    return texto::Taxa::deDezMilesimos(*v);
}

// Whether a table of the company's database keeps the row state: read from the
// catalogue once per run and table; a table the catalogue does not show is asked
// again next time.
bool guardaSituacao(const QString &tabela)
{
    static std::mutex mutex;
    static QHash<QString, bool> conhecidas;
    const QString nome = tabela.toLower();
    {
        std::lock_guard trava(mutex);
        const auto it = conhecidas.constFind(nome);
        if (it != conhecidas.cend())
            return *it;
    }
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT COUNT(*) AS COLUNAS, COALESCE(SUM(COLUMN_NAME = 'SIT_REG'), 0) "
                                             "AS SITUACAO FROM information_schema.COLUMNS "
                                             "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                              {nome});
    if (r.vazio() || r.primeira().inteiro(u"COLUNAS") == 0)
        return false;
    const bool guarda = r.primeira().inteiro(u"SITUACAO") > 0;
    std::lock_guard trava(mutex);
    conhecidas.insert(nome, guarda);
    return guarda;
}

} // namespace

// Which row a text gives its code from: a live row first, since a deleted one
// sharing the text would give a code no list shows, which a save stores and a
// search narrows by; of two rows alike the lowest code, so the same text gives
// the same code on every read.
QString ordemDoCodigo(const QString &tabela, const QString &colunaResultado)
{
    const QString resultado = exigirIdentificador(colunaResultado);
    return QStringLiteral(" ORDER BY ")
        + (guardaSituacao(tabela) ? QStringLiteral("CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, ") : QString())
        + resultado + QStringLiteral(" IS NULL, ") + resultado;
}

qint32 OBTER_CODIGO(const QString &valor, const QString &tabela, const QString &colunaBusca,
                    const QString &colunaResultado)
{
    const Resultado r = lerEm(kArventis,
                              selecionar(colunaResultado, tabela) + QStringLiteral(" WHERE ")
                                  + exigirIdentificador(colunaBusca) + QStringLiteral(" = ?")
                                  + ordemDoCodigo(tabela, colunaResultado) + QStringLiteral(" LIMIT 1"),
                              {valor});
    return codigoDaPrimeira(r, colunaResultado);
}

qint32 OBTER_CODIGO_FILTRO(const QString &valor, const QString &tabela, const QString &colunaBusca,
                           const QString &colunaResultado, const QString &colunaFiltro, const QString &filtro)
{
    const std::optional<qint64> f = chaveNumerica(filtro);
    if (!f)
        return OBTER_CODIGO(valor, tabela, colunaBusca, colunaResultado);
    const Resultado r = lerEm(kArventis,
                              selecionar(colunaResultado, tabela) + QStringLiteral(" WHERE ")
                                  + exigirIdentificador(colunaBusca) + QStringLiteral(" = ? AND ")
                                  + exigirIdentificador(colunaFiltro) + QStringLiteral(" = ?")
                                  + ordemDoCodigo(tabela, colunaResultado) + QStringLiteral(" LIMIT 1"),
                              {valor, *f});
    return codigoDaPrimeira(r, colunaResultado);
}

QString OBTER_CAMPO(const QString &chave, const QString &tabela, const QString &colunaChave,
                    const QString &colunaResultado)
{
    const QString sql = selecionar(colunaResultado, tabela) + QStringLiteral(" WHERE ") + exigirIdentificador(colunaChave)
        + QStringLiteral(" = ? LIMIT 1");
    const auto numero = chaveNumerica(chave);
    if (!numero)
        return QStringLiteral("NÃO OBTIDO-STR");
    return textoDaPrimeira(lerEm(kArventis, sql, {static_cast<qint64>(*numero)}), QStringLiteral("NÃO OBTIDO-STR"));
}

Campo OBTER_DIAS_PRAZO(const QString &prazo)
{
    const Resultado r =
        lerEm(kArventis, QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE PRAZO = ? LIMIT 1"), {prazo});
    if (r.vazio())
        return QString();
    return r.primeira().campo(0);
}

qint32 OBTER_PRAZO_FATURA(Conexao &conexao, const QString &prazo, qint32 parcela)
{
    // The last row of the name, as read so far, but a live term before a deleted
    // one of the same name, whose days may differ and which no list offers.
    const Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM FINZTR_OPFI_PRAZO_FATURA WHERE PRAZO_OPFI = ? "
                       "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, pOpfi DESC LIMIT 1"),
        {prazo});
    if (r.vazio() || parcela < 1 || parcela > 6)
        return 0;
    return static_cast<qint32>(r.primeira().inteiro(QStringLiteral("PRAZO_%1").arg(parcela)));
}

qint32 OBTER_CONFIGURACAO(const QString &tabela, const QString &coluna, qint32 cRSS)
{
    return inteiroArredondadoAoPar(configuracao(tabela, coluna, cRSS), coluna);
}

texto::Taxa OBTER_CONFIGURACAO_TAXA(const QString &tabela, const QString &coluna, qint32 cRSS)
{
    return taxa(configuracao(tabela, coluna, cRSS), coluna);
}

QString OBTER_CONFIGURACAO_SN(const QString &tabela, const QString &coluna, qint32 cRSS)
{
    return configuracao(tabela, coluna, cRSS).value_or(QStringLiteral("N"));
}

qint32 OBTER_CONFIGURACAO_GERAL(const QString &tabela, const QString &coluna)
{
    return inteiroArredondadoAoPar(configuracao(tabela, coluna, std::nullopt), coluna);
}

texto::Taxa OBTER_CONFIGURACAO_GERAL_TAXA(const QString &tabela, const QString &coluna)
{
    return taxa(configuracao(tabela, coluna, std::nullopt), coluna);
}

texto::Dinheiro OBTER_PARTICIPACAO_SOCIO(qint32 cliente)
{
    const Resultado r = lerEm(kArventis,
                              QStringLiteral("SELECT PartSoc, vCAPSOCIAL FROM sis_rs_cliente_SOCIO WHERE CRS = ? "
                                             "ORDER BY CRSocio"),
                              {cliente});
    // The shares are added exactly: 21.18 + 73.99 + 4.83 is 100.
    qint64 soma = 0;
    for (const Linha &l : r)
        if (const Campo &parte = l.campo(u"PartSoc")) {
            const auto v = decimalEscalado(*parte, texto::Taxa::casas);
            if (!v)
                throw ErroBanco(QStringLiteral("participação do sócio inválida: ") + *parte);
            soma += *v;
        }
    if (r.vazio() || soma != 100LL * 10000)
        return {};
    texto::Dinheiro capital;
    for (const Linha &l : r)
        if (const Campo &c = l.campo(u"vCAPSOCIAL")) {
            const auto v = decimalEscalado(*c, 2);
            if (!v)
                throw ErroBanco(QStringLiteral("capital social inválido: ") + *c);
            capital = texto::Dinheiro::deCentavos(*v);
        }
    return capital;
}

qint32 OBTER_AEF_STATUS(qint32 sps)
{
    const Resultado r =
        lerEm(kArventis, QStringLiteral("SELECT nAEF FROM fiscal_arqsf_aef WHERE SIT_REG = 'E' AND SPS = ? LIMIT 1"), {sps});
    return codigoDaPrimeira(r, QStringLiteral("nAEF"));
}

qint32 OBTER_AEF_AAMM(qint32 nAEF)
{
    const Resultado r =
        lerEm(kArventis, QStringLiteral("SELECT AAMM FROM fiscal_arqsf_aef WHERE SIT_REG = 'E' AND nAEF = ? LIMIT 1"),
              {nAEF});
    return codigoDaPrimeira(r, QStringLiteral("AAMM"));
}

} // namespace arv::db

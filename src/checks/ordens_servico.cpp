/*
 * Decides whether a process step may go on for a service order found by one of several kinds of
 * key, and looks up the price of a service. CONSISTIR_STATUS_OS normalises the key, reads one
 * order row, turns it into facts and lets a rule table give the verdict. Costlier facts are
 * registered as callbacks on a shared LeitorOs, which queries only when a rule asks for them. The
 * reader must be given the order row before its order-dependent callbacks run, since they all
 * search by the number it keeps. The price test inside it relies on OBTER_VALOR_SERVICO, which is
 * also callable by itself.
 */
#include "checks/ordens_servico.h"

#include "checks/leitura_fatos.h"
#include "checks/tabelas.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/consulta.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace arv::verificacoes {

namespace {

// Steps that look at every order with the key: deleted, closed or without a position.
bool veTodasAsOrdens(qint32 pse)
{
    // A step not listed here sees only live orders whose position is below 600; the array size
    // must follow the list when a code is added.
    static constexpr std::array<qint32, 12> kCodigos = {0, 192, 486, 487, 488, 1456, 4495, 6415, 6955, 8400, 8471, 8472};
    return std::find(kCodigos.begin(), kCodigos.end(), pse) != kCodigos.end();
}

std::optional<qint32> inteiro32(const QString &chave)
{
    bool ok = false;
    // The whole text must be a number that fits 32 bits: " 4512 " gives 4512, while "45A" and
    // "3000000000" give nothing.
    const qint32 v = chave.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// Besides overflow, this drops the minimum value that codigo returns for malformed codes, so such
// a code becomes empty instead of being cut to a wrong number.
std::optional<qint32> codigo32(std::optional<qint64> v)
{
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(*v);
}

bool digitos(const QString &t)
{
    // Only ASCII digits count, unlike QChar::isDigit, which takes digits of other scripts too; an
    // empty text is refused because all_of would accept it.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The lookup's condition on the key; none when a number kind gets no number,
// which then finds no order.
std::optional<db::Consulta> condicaoDaChave(ChaveOs tipo, const QString &chave)
{
    // The two outside controls are numbered in the same table and told apart by CTRLS, so the
    // number alone would mix them. An order matches when at least one of its rows there carries
    // the pair.
    const auto ligacao = [&chave](const char16_t *ctrls) -> std::optional<db::Consulta> {
        const auto n = inteiro32(chave);
        if (!n)
            return std::nullopt;
        return db::Consulta(QStringLiteral("A.NR_OS IN (SELECT C.NR_OS FROM OS_ARQUIVO_SERVICO AS C "
                                           "WHERE C.CTRLS = ? AND C.NR_CTRLEPF = ?)"),
                            {QString::fromUtf16(ctrls), *n});
    };
    switch (tipo) {
    case ChaveOs::Os:
        if (const auto n = inteiro32(chave))
            return db::Consulta(QStringLiteral("A.NR_OS = ?"), {*n});
        return std::nullopt;
    case ChaveOs::Ctrli:
        // Text keys are bound as given, so the internal control must already have its P prefix;
        // CONSISTIR_STATUS_OS sees to that before the lookup.
        return db::Consulta(QStringLiteral("A.CTRL_INTERNO = ?"), {chave});
    case ChaveOs::Serie:
        return db::Consulta(QStringLiteral("A.SERIE_PECA = ?"), {chave});
    case ChaveOs::Serial:
        return db::Consulta(QStringLiteral("A.SERIAL_CLIENTE = ?"), {chave});
    case ChaveOs::Tercerizacao:
        return ligacao(u"TERZ");
    case ChaveOs::Rma:
        return ligacao(u"RMA");
    }
    // Reached only if tipo holds a value outside the cases above.
    return std::nullopt;
}

// What the gate reads beyond the order's own row, each piece only when a rule
// of the step asks for it, on the lookup's connection.
class LeitorOs {
public:
    LeitorOs(qint32 pse, ChaveOs tipo, const QString &chave, const QDate &dataSessao, qint32 cRSS)
        : pse_(pse), tipo_(tipo), chave_(chave), dataSessao_(dataSessao), cRSS_(cRSS),
          conexao_(db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")))
    {
    }

    db::Conexao &conexao() { return conexao_; }

    // Must run before detalhe or faltaPreco: until then nrOs_ is 0 and their queries would look
    // for order 0.
    void guardarOrdem(const db::Linha &l)
    {
        nrOs_ = numero(l, u"NR_OS").value_or(0);
        codprod_ = codigo32(numero(l, u"CODPROD"));
        ccsp_ = codigo(l, u"CCSP");
        divergente_ = l.texto(u"SIT_ITEM") == u"DIVERGENTE";
    }

    // What few steps test, read in one go by the first rule that asks: the class
    // of the service account, the previous step, the latest outside-repair
    // control's account, a live part number that asks for its own checklist, the family.
    std::optional<qint64> detalhe(Campo campo)
    {
        // The result is kept even when it is empty, so asking for PseAnterior after ClasseConta
        // runs no second query. This ties the cache to the one order stored by guardarOrdem.
        if (!detalhes_) {
            detalhes_ = conexao_.consultar(
                QStringLiteral("SELECT A2.CS, D.PSE AS PSE_OLD, P.cFamProd, "
                               "(SELECT E.cCSF FROM OS_CTRLEPF AS E WHERE E.NR_OS = A.NR_OS "
                               "ORDER BY E.NR_CTRLEPF DESC LIMIT 1) AS cCSF, "
                               "EXISTS (SELECT 1 FROM SIS_PRODUTO_PNCLIENTE AS K WHERE K.CODPROD = A.CODPROD "
                               "AND K.SIT_REG = 'E' AND K.CHKLIST = 'S') AS CHKLIST "
                               "FROM OS AS A "
                               "LEFT JOIN OSZTR_CONTA AS A2 ON A2.CCSP = A.CCSP "
                               "LEFT JOIN os_disponivel AS D ON D.NR_OS = A.NR_OS "
                               "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                               "WHERE A.NR_OS = ?"),
                {nrOs_});
        }
        if (detalhes_->vazio())
            return std::nullopt;
        const db::Linha &l = detalhes_->primeira();
        switch (campo) {
        case Campo::ClasseConta:
            return codigo(l, u"CS");
        case Campo::PseAnterior:
            return codigo(l, u"PSE_OLD");
        case Campo::ContaReparo:
            return codigo(l, u"cCSF");
        case Campo::Checklist:
            // CHKLIST comes from EXISTS and is always 0 or 1, so it needs no strict code reading
            // as the other columns do.
            return numero(l, u"CHKLIST");
        default:
            return std::nullopt;
        }
    }

    // The oldest live return protocol waiting at the step's status, counted from
    // its NF-e to the session date, may not be older than the company's limit
    // unless it is the key's own order.
    Calculado pendentes()
    {
        // Step 347 pairs the Dias_Svem limit with status 328; step 348, the only other one that
        // registers this fact, pairs Dias_Ivem with 329.
        const bool solicitar = pse_ == 347;
        const qint32 dias = db::OBTER_CONFIGURACAO(QStringLiteral("confarv_ctrlprod"),
                                                   solicitar ? QStringLiteral("Dias_Svem") : QStringLiteral("Dias_Ivem"),
                                                   cRSS_);
        // The comparison is strict: with a session on the 31st and a limit of 10 days, an NF-e
        // issued on the 21st still passes and one from the 20th is late. Sorting by issue date
        // puts the oldest first, with the order number settling ties.
        const db::Resultado r = conexao_.consultar(
            QStringLiteral("SELECT A.NR_OS, F.NR_DF, F.DT_EM FROM fiscal_lfrelretorno AS A "
                           "JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
                           "JOIN fiscal_arqlf_nfe_proprio AS F ON F.NR_FISCAL = A.NR_FISCAL "
                           "WHERE A.SIT_REG = 'E' AND B.SPS = ? AND F.DT_EM < ? "
                           "ORDER BY F.DT_EM, A.NR_OS, A.nRelRetorno LIMIT 1"),
            {solicitar ? 328 : 329, dataSessao_.addDays(-dias).toString(Qt::ISODate)});
        if (r.vazio())
            return {1};
        const db::Linha &l = r.primeira();
        // Only a key typed as an order number can name the pending order itself.
        const QString nr = l.texto(u"NR_OS");
        // Lets the user work off the oldest late order: typing 4512 passes when 4512 is the one
        // found. The same digits typed as a serial or control number don't count.
        if (tipo_ == ChaveOs::Os && nr == chave_)
            return {1};
        const std::optional<QDate> emissao = l.data(u"DT_EM");
        // The 0 comes with the texts that name the late order, its document and its date; the date
        // stays blank if it can't be read.
        return {0,
                {{QStringLiteral("OS_PENDENTE"), nr},
                 {QStringLiteral("NF_PENDENTE"), l.texto(u"NR_DF")},
                 {QStringLiteral("DATA_PENDENTE"), emissao ? emissao->toString(QStringLiteral("dd/MM/yyyy")) : QString()}}};
    }

    // The audit's price test: 0 when the order has a price or needs none, else
    // the failing step (1 no price, no head office; 2 product without family;
    // 3 no divergent product; 4 no price with a head office).
    Calculado faltaPreco()
    {
        static constexpr std::array<qint64, 6> kClassesSemPreco = {10, 9, 4, 5, 7, 17};
        const std::optional<qint64> classe = detalhe(Campo::ClasseConta);
        // An order without a class is treated like the listed classes: it needs no price, and no
        // further query is made.
        if (!classe || std::find(kClassesSemPreco.begin(), kClassesSemPreco.end(), *classe) != kClassesSemPreco.end())
            return {0};
        if (!ccsp_ || *ccsp_ == 8 || *ccsp_ == 519)
            return {0};
        // A malformed account code becomes 0 here, for which OBTER_VALOR_SERVICO has no price
        // table and answers zero, so the order counts as having no price.
        const qint32 ccsp = codigo32(ccsp_).value_or(0);
        // Billing terms deleted on the client's finance record set no basis.
        const db::Resultado retorno = conexao_.consultar(
            QStringLiteral("SELECT F.CRS, F.CMZ, S.TFOP FROM fiscal_lfrelretorno AS F "
                           "LEFT JOIN sis_rs_cliente_financeiro_fatserv AS S ON S.CRS = F.CRS AND S.SIT_REG = 'E' "
                           "WHERE F.NR_OS = ? ORDER BY (F.SIT_REG = 'E') DESC, F.nRelRetorno DESC LIMIT 1"),
            {nrOs_});
        const std::optional<qint32> crs = retorno.vazio() ? std::nullopt : codigo32(numero(retorno.primeira(), u"CRS"));
        const std::optional<qint32> cmz = retorno.vazio() ? std::nullopt : codigo32(numero(retorno.primeira(), u"CMZ"));
        // A price of zero is missing; a price row without a value is not. An empty
        // client or product has no price to ask for.
        const auto semPreco = [&](std::optional<qint32> produto, qint32 matriz) {
            // The client and product are required before the price query because it takes plain
            // numbers and could not tell a missing one from 0.
            if (!crs || !produto)
                return true;
            const std::optional<texto::Dinheiro> v = OBTER_VALOR_SERVICO(conexao_, *crs, matriz, ccsp, *produto, nrOs_);
            return v && v->centavos() == 0;
        };
        // Without a head office the order's own product is priced even if the item is divergent;
        // the family and divergence tests apply only below.
        if (!cmz)
            return {semPreco(codprod_, 0) ? 1 : 0};
        // detalhes_ is filled and has a row at this point, because classe could not have a value
        // otherwise. Moving this test above the class test would break that.
        if (!retorno.vazio() && codigo(retorno.primeira(), u"TFOP") == 2
            && detalhes_->primeira().texto(u"cFamProd").isEmpty())
            return {2};
        std::optional<qint32> produto = codprod_;
        // A divergent item is priced by the product actually recorded in its latest restriction,
        // not by the product on the order.
        if (divergente_) {
            const db::Resultado r = conexao_.consultar(
                QStringLiteral("SELECT CODPROD_DIV FROM os_arquivo_restricao WHERE NR_OS = ? "
                               "ORDER BY DT_RSTR DESC, NR_RSTR DESC LIMIT 1"),
                {nrOs_});
            produto = r.vazio() ? std::nullopt : codigo32(numero(r.primeira(), u"CODPROD_DIV"));
            if (!produto)
                return {3};
        }
        // The head office goes into the price lookup, where it replaces the client in the search
        // for a contract.
        return {semPreco(produto, *cmz) ? 4 : 0};
    }

private:
    qint32 pse_;
    ChaveOs tipo_;
    QString chave_;
    QDate dataSessao_;
    qint32 cRSS_;
    db::Conexao conexao_;
    // Stays 0 until guardarOrdem stores the number of the order found.
    qint64 nrOs_ = 0;
    std::optional<qint32> codprod_;
    std::optional<qint64> ccsp_;
    bool divergente_ = false;
    // Unset means not read yet; a set but empty result means the query ran and found nothing.
    std::optional<db::Resultado> detalhes_;
};

db::Resultado lerOrdem(db::Conexao &c, qint32 pse, ChaveOs tipo, const QString &chave)
{
    const std::optional<db::Consulta> condicao = condicaoDaChave(tipo, chave);
    // An empty result is treated by the caller as an order that was not found, so a mistyped
    // number follows the same rules as an unknown one.
    if (!condicao)
        return {};
    // The left joins keep an order that has no position, which the steps of veTodasAsOrdens need.
    // For other steps the test B.SPS < 600 drops it again, since a NULL position fails the
    // comparison.
    db::Consulta q(QStringLiteral("SELECT A.NR_OS, A.CODPROD, A.CCSP, A.SIT_ITEM, B.SPS, Z.STATUS FROM OS AS A "
                                  "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
                                  "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS WHERE"));
    // The key condition goes first because the pieces added after it start with AND or ORDER BY.
    q.add(*condicao);
    // Several orders can share a serial or a reused control: the live one, then the latest.
    if (veTodasAsOrdens(pse))
        q.add(QStringLiteral("ORDER BY (A.SIT_REG = 'E') DESC, A.NR_OS DESC LIMIT 1"));
    else
        q.add(QStringLiteral("AND A.SIT_REG = 'E' AND B.SPS < 600 ORDER BY A.NR_OS DESC LIMIT 1"));
    return c.consultar(q);
}

} // namespace

std::optional<ChaveOs> chaveOsDoTexto(QStringView texto)
{
    static const std::pair<const char16_t *, ChaveOs> kNomes[] = {
        {u"OS", ChaveOs::Os},
        {u"ORDEM DE SERVIÇO", ChaveOs::Os},
        {u"ORDEN DE SERVIÇO", ChaveOs::Os},
        {u"CTRLI", ChaveOs::Ctrli},
        {u"CONTROLE INTERNO", ChaveOs::Ctrli},
        {u"SERIE", ChaveOs::Serie},
        {u"NUMERO DE SERIE", ChaveOs::Serie},
        {u"SERIAL", ChaveOs::Serial},
        {u"TERCERIZAÇÃO", ChaveOs::Tercerizacao},
        {u"RMA", ChaveOs::Rma},
    };
    // The match is exact, case and accents included, so "os" is not recognised; spelling variants
    // need their own entry in the table.
    for (const auto &[nome, tipo] : kNomes)
        if (texto == QStringView(nome))
            return tipo;
    return std::nullopt;
}

// Brings a typed number to the stored form, P and at least six digits: "123" and "0000123" both
// become "P000123". Longer numbers keep their digits, so "1234567" becomes "P1234567", and a text
// with other characters comes back unchanged.
QString completarControleInterno(const QString &chave)
{
    if (chave.startsWith(u'P') || !digitos(chave))
        return chave;
    QString n = chave;
    // Surplus zeros go first, or "0000123" would keep seven digits after the padding. The last
    // digit stays, so "0" ends as "P000000".
    while (n.size() > 1 && n.front() == u'0')
        n.remove(0, 1);
    return u'P' + n.rightJustified(6, u'0');
}

RespostaOs CONSISTIR_STATUS_OS(qint32 pse, ChaveOs tipo, const QString &chave, const QDate &dataSessao, qint32 cRSS)
{
    RespostaOs resposta;
    resposta.chave = tipo == ChaveOs::Ctrli ? completarControleInterno(chave) : chave;

    // Shared ownership, because the callbacks stored in the facts each hold the reader and use its
    // connection when a rule calls them.
    auto leitor = std::make_shared<LeitorOs>(pse, tipo, chave, dataSessao, cRSS);
    const db::Resultado r = lerOrdem(leitor->conexao(), pse, tipo, resposta.chave);
    Fatos f = fatosDoStatus(r);
    // Registered even when no order was found, since a late order in the queue can block these
    // steps whatever the key was.
    if (pse == 347 || pse == 348)
        f.calcularQuandoPedido(Campo::LimitePendentes, [leitor] { return leitor->pendentes(); });
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        leitor->guardarOrdem(l);
        f.definir(Campo::Ccsp, codigo(l, u"CCSP"));
        // Three outcomes: a NULL item state stays empty, "OK" gives 1 and anything else gives 0,
        // so a rule can tell an unset state from a bad one.
        f.definir(Campo::ItemOk, l.nulo(u"SIT_ITEM") ? std::nullopt : std::optional<qint64>(l.texto(u"SIT_ITEM") == u"OK"));
        // The four facts share the single query cached in detalhe, run by the first of them that a
        // rule reads.
        for (Campo c : {Campo::ClasseConta, Campo::PseAnterior, Campo::ContaReparo, Campo::Checklist})
            f.calcularQuandoPedido(c, [leitor, c] { return Calculado{leitor->detalhe(c)}; });
        f.definirTexto(QStringLiteral("NR_OS"), l.texto(u"NR_OS"));
        f.calcularQuandoPedido(Campo::FaltaPreco, [leitor] { return leitor->faltaPreco(); });
    }
    resposta.veredito = aplicar(tabelaStatusOs(), pse, f);
    // A step can be accepted without any order, and -1 marks that case. On a refusal the number
    // keeps its initial value.
    if (resposta.veredito.ok)
        resposta.nrOs = r.vazio() ? -1 : static_cast<qint32>(numero(r.primeira(), u"NR_OS").value_or(0));
    return resposta;
}

// The service account code selects the price source. Zero means that no row or no source exists,
// while a row whose value is NULL is handed on as it reads, which lets faltaPreco tell the two
// apart.
std::optional<texto::Dinheiro> OBTER_VALOR_SERVICO(db::Conexao &conexao, qint32 crs, qint32 cmz, qint32 ccsp,
                                                   qint32 codprod, qint32 nrOs)
{
    db::Resultado r;
    switch (ccsp) {
    case 11:
    case 15:
        // Rows of one product differ by validity; the latest start speaks, whatever its dates.
        r = conexao.consultar(QStringLiteral("SELECT vSERV FROM FIN_TABVALSERV WHERE SIT_REG = 'E' AND CCSP = ? "
                                             "AND CODPROD = ? ORDER BY DT_INI DESC, vSERV DESC LIMIT 1"),
                              {ccsp, codprod});
        break;
    // Takes the contract price with the highest IDtVC for the account and product, whichever
    // contract it belongs to.
    case 12:
        r = conexao.consultar(QStringLiteral("SELECT vSERV FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? "
                                             "AND CODPROD = ? ORDER BY IDtVC DESC LIMIT 1"),
                              {ccsp, codprod});
        break;
    case 17:
    case 18:
    // These accounts price by one contract, so it is found first. With head office 40 and client 7
    // the search is by CMZ 40; with head office 0 it is by CRS 7.
    case 19: {
        // The client's latest live contract of the code, by head office when there is one.
        const db::Resultado contrato = conexao.consultar(
            cmz != 0 ? QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND CCSP = ? AND CMZ = ? "
                                      "ORDER BY NR_CTRATO DESC LIMIT 1")
                     : QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND CCSP = ? AND CRS = ? "
                                      "ORDER BY NR_CTRATO DESC LIMIT 1"),
            {ccsp, cmz != 0 ? cmz : crs});
        // When no contract is found the price query still runs, with contract number 0.
        const qint64 nrContrato = contrato.vazio() ? 0 : numero(contrato.primeira(), u"NR_CTRATO").value_or(0);
        r = conexao.consultar(QStringLiteral("SELECT vSERV FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? "
                                             "AND CODPROD = ? AND NR_CTRATO = ? ORDER BY IDtVC DESC LIMIT 1"),
                              {ccsp, codprod, nrContrato});
        break;
    }
    // Here the price belongs to the order itself, taken from its latest live os_orca row; client,
    // head office and product play no part.
    case 13:
        r = conexao.consultar(QStringLiteral("SELECT vSERV FROM os_orca WHERE SIT_REG = 'E' AND NR_OS = ? "
                                             "ORDER BY NR_ORCA DESC LIMIT 1"),
                              {nrOs});
        break;
    default:
        return texto::Dinheiro();
    }
    if (r.vazio())
        return texto::Dinheiro();
    return r.primeira().dinheiro(u"vSERV");
}

} // namespace arv::verificacoes

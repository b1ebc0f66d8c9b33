/*
 * Finds the service controls of a supplier still to be billed, reads the tax rates and payment
 * rule the billing needs, and posts the invoice. The searches turn result rows into lists of
 * ready-formatted cells; a null becomes a blank cell, while unreadable money raises an error. Each
 * reading function opens its own connection and depends on no earlier call. The posting runs its
 * steps in one transaction, where ids produced by early steps are written by later ones, so their
 * order matters. A refusal comes back as a notice in the result, after the transaction has been
 * left.
 */
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_atual.h"
#include "core/db/passo_gravacao.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "finance/ledger/lancamento.h"
#include "finance/ledger/motor.h"
#include "finance/ledger/nomes_escritores.h"

#include <QStringBuilder>
#include <QTime>

#include <iterator>
#include <optional>
#include <string_view>

namespace arv::compras {

using texto::Dinheiro;
using texto::Taxa;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Gives text such as "2024-05-10". An invalid date yields an empty string rather than a NULL, so
// the filters test isValid() first and columns that may lack a date go through data().
QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// An absent code is written as SQL NULL, so the column tells "not chosen" from a real code.
db::Valor codigo(const Codigo &c)
{
    return c ? db::Valor(*c) : db::Valor::nulo();
}

// There is no NULL path here: a tax that came out as zero is stored as a figure.
db::Valor dinheiro(const Dinheiro &d)
{
    return db::Valor(d.paraBanco());
}

// The nullable counterpart of iso(): an invalid date reaches the statement as NULL and not as
// empty text.
db::Valor data(const QDate &d)
{
    return d.isValid() ? db::Valor(iso(d)) : db::Valor::nulo();
}

// Pads the number to nine digits: 1234 of 10 May 2024 with " - " gives "000001234 - 10/05/2024". A
// longer number is kept whole. A null number blanks the cell; a null date leaves the number and
// the separator with nothing after it.
QString numeroEData(const db::Linha &l, QStringView numero, QStringView dataCol, const QString &separador)
{
    if (l.nulo(numero))
        return {};
    const std::optional<QDate> d = l.data(dataCol);
    return QStringLiteral("%1").arg(l.inteiro(numero), 9, 10, QLatin1Char('0')) % separador
        % (d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// The same from the fields themselves, for a list that found its columns once.
QString numeroEData(const db::Campo &numero, const db::Campo &dataCampo, const QString &separador)
{
    if (!numero)
        return {};
    std::optional<QDate> d;
    if (dataCampo) {
        // Only the first ten characters are read, so a DATETIME such as "2024-05-10 08:30:00"
        // parses as its date. Text that still fails to parse raises an error instead of passing
        // for a missing date.
        d = texto::lerDataBanco(QStringView(*dataCampo).left(10));
        if (!d)
            throw db::ErroBanco(QStringLiteral("coluna de data não é uma data: ") + *dataCampo);
    }
    bool ok = false;
    qint64 n = numero->trimmed().toLongLong(&ok);
    if (!ok) {
        // DECIMAL text such as "12.00", as Linha::inteiro reads it.
        const qsizetype ponto = numero->indexOf(u'.');
        // "12.00" fails as an integer, its point is at index 2, and the "12" before it is the
        // number. Text with no point, or with the point in first place, counts as 0.
        n = ponto > 0 ? numero->left(ponto).trimmed().toLongLong() : 0;
    }
    return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')) % separador % (d ? texto::FORMATAR_DATA(*d) : QString());
}

// Keeps two cases apart: a null column gives an empty optional, which the caller shows as a blank
// cell, while text that is not money raises an error naming the column.
std::optional<Dinheiro> dinheiroDoCampo(const db::Campo &c, std::u16string_view coluna)
{
    if (!c)
        return std::nullopt;
    const std::optional<Dinheiro> d = Dinheiro::doBanco(*c);
    if (!d)
        throw db::ErroBanco(QStringLiteral("coluna ") + QStringView(coluna).toString() +
                            QStringLiteral(" não é um valor em dinheiro: ") + *c);
    return d;
}

// For rows read by column name; a null amount becomes a blank cell, not a zero.
QString valor(const db::Linha &l, QStringView coluna)
{
    const std::optional<Dinheiro> d = l.dinheiro(coluna);
    return d ? d->formatar() : QString();
}

// A control refused at the marking: the whole posting goes back.
struct ControleJaFaturado {
    // Carried out of the transaction so that the notice can name the control.
    qint32 numero;
};

} // namespace

// Packing number and date into one string is what keeps them together under MIN. Note 123 of
// 2024-05-10 becomes "000000001232024-05-10": the first 11 characters give 123, the rest the date.
// Without the zero padding "9" would sort after "10". CONCAT with a null date is null and MIN
// skips it, which drops undated entry notes; the remittance document turns the null into '' to
// stay in, and NULLIF turns it back. The condition on E1.cRS also leaves out controls whose
// shipment row is absent.
db::Consulta consultaControlesFaturaveis(const FiltroCtrlepf &f)
{
    // One row per control: the joined texts that may repeat (several part numbers,
    // returns or receipts) are taken once. A note's number and date come from one
    // row, the lowest-numbered: the entry note among those with a date (the cell
    // shows only those), the remittance document with or without one.
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_CTRLEPF, MIN(A.NR_ENVIO) AS NR_ENVIO, MIN(R.RAZAO_SOCIAL) AS CLIENTE, "
        "MIN(P1.PN_CLIENTE) AS PN_CLIENTE, MIN(B.SERIE_PECA) AS SERIE_PECA, MIN(B.CTRL_INTERNO) AS CTRL_INTERNO, "
        "MIN(B.SERIAL_CLIENTE) AS SERIAL_CLIENTE, "
        "CAST(LEFT(MIN(CONCAT(LPAD(BF.NR_NFE, 11, '0'), BF.DT_NFE)), 11) AS SIGNED) AS NR_NFE, "
        "SUBSTRING(MIN(CONCAT(LPAD(BF.NR_NFE, 11, '0'), BF.DT_NFE)), 12) AS DT_NFE, "
        "MIN(A.NR_OS) AS NR_OS, MIN(B.CCSP) AS CCSP, MIN(BF1.OCC) AS OCC, MIN(A.NR_RMT) AS NR_RMT, "
        "MIN(EF.RAZAO_SOCIAL) AS FORNECEDOR, "
        "CAST(LEFT(MIN(CONCAT(LPAD(NR.NR_DF, 11, '0'), IFNULL(NR.DT_DF, ''))), 11) AS SIGNED) AS NR_DF, "
        "NULLIF(SUBSTRING(MIN(CONCAT(LPAD(NR.NR_DF, 11, '0'), IFNULL(NR.DT_DF, ''))), 12), '') AS DT_DF, "
        "MIN(A.cCSF) AS cCSF, "
        "MIN(A.RMR) AS RMR, MIN(A.NR_NFR) AS NR_NFR, MIN(A.DT_NFR) AS DT_NFR, MIN(A.vSERV) AS vSERV, "
        "MIN(A.vDESCONTO) AS vDESCONTO, MIN(A.vTERZ) AS vTERZ, MIN(A.vFrete) AS vFrete, MIN(A.vOUTROS) AS vOUTROS, "
        "MIN(A.vDesc) AS vDesc, MIN(A.vFATURA) AS vFATURA, MIN(A.DT_EM) AS DT_EM "
        "FROM OS_CTRLEPF AS A "
        "LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS "
        "LEFT JOIN fiscal_lfrelretorno AS BF ON BF.NR_OS = A.NR_OS "
        "LEFT JOIN FIN_OCC AS BF1 ON BF1.NR_OCC = BF.NR_OCC "
        "LEFT JOIN fiscal_arqlf_arqentrada AS FL ON FL.RMR = B.RMR "
        "LEFT JOIN FISCAL_ARQLF AS F ON F.NR_FISCAL = FL.NR_FISCAL "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = B.CODPROD AND P1.SIT_REG = 'E' "
        "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = F.CRS "
        "LEFT JOIN OS_CTRLEPF_ENVIO AS E1 ON E1.NR_ENVIO = A.NR_ENVIO "
        "LEFT JOIN SIS_RS_FORNECEDOR AS EF ON EF.CRS = E1.cRS "
        "LEFT JOIN os_ctrlepf_rmt AS E2 ON E2.NR_RMT = A.NR_RMT "
        "LEFT JOIN fiscal_arqlf_arqsaida AS FR ON FR.RMX = E2.RMX "
        "LEFT JOIN fiscal_arqlf_nfe_proprio AS NR ON NR.NR_FISCAL = FR.NR_FISCAL "
        "WHERE A.SIT_PAG = 1 AND A.SIT_REG <> 'X' AND E1.cRS = ?"),
        {f.fornecedor});
    // Each filter adds its condition and its value in the same call, so the placeholders and
    // parameters stay in step. Here the typed text has to be a whole number: an empty field sets
    // ok to false and adds no condition. The next numeric filter reuses ok, which toLongLong sets
    // afresh.
    bool ok = false;
    if (const qint64 n = f.nrDfRemessa.toLongLong(&ok); ok)
        q.add(QStringLiteral("AND NR.NR_DF = ?"), {static_cast<long long>(n)});
    if (f.dtRemessa.isValid())
        q.add(QStringLiteral("AND NR.DT_DF = ?"), {iso(f.dtRemessa)});
    if (const qint64 n = f.nrNfr.toLongLong(&ok); ok)
        q.add(QStringLiteral("AND A.NR_NFR = ?"), {static_cast<long long>(n)});
    if (f.dtNfr.isValid())
        q.add(QStringLiteral("AND A.DT_NFR = ?"), {iso(f.dtNfr)});
    if (!f.ctrlInterno.isEmpty())
        q.add(QStringLiteral("AND B.CTRL_INTERNO = ?"), {f.ctrlInterno});
    if (!f.seriePeca.isEmpty())
        q.add(QStringLiteral("AND B.SERIE_PECA = ?"), {f.seriePeca});
    if (!f.serialCliente.isEmpty())
        q.add(QStringLiteral("AND B.SERIAL_CLIENTE = ?"), {f.serialCliente});
    if (f.nrCtrlepf)
        q.add(QStringLiteral("AND A.NR_CTRLEPF = ?"), {*f.nrCtrlepf});
    if (f.nrRmt)
        q.add(QStringLiteral("AND A.NR_RMT = ?"), {*f.nrRmt});
    if (f.rmx)
        q.add(QStringLiteral("AND E2.RMX = ?"), {*f.rmx});
    if (f.nrFiscal)
        q.add(QStringLiteral("AND FR.NR_FISCAL = ?"), {*f.nrFiscal});
    // The entry note's number and date narrow together: both of one note.
    if (f.nfe || f.dtNfe.isValid()) {
        // EXISTS selects the control without removing any joined BF rows, so the MIN columns still
        // see all its entry notes. A control with notes 100 and 200 searched by 200 is found, and
        // its cell still shows 100 if that note has a date. Two separate EXISTS would accept the
        // number from one note and the date from another.
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fiscal_lfrelretorno AS X WHERE X.NR_OS = A.NR_OS"));
        if (f.nfe)
            q.add(QStringLiteral("AND X.NR_NFE = ?"), {*f.nfe});
        if (f.dtNfe.isValid())
            q.add(QStringLiteral("AND X.DT_NFE = ?"), {iso(f.dtNfe)});
        // Closes the subquery opened above; the number and date conditions have to be added before
        // it.
        q.add(QStringLiteral(")"));
    }
    if (f.remessaDe.isValid())
        q.add(QStringLiteral("AND NR.DT_DF >= ?"), {iso(f.remessaDe)});
    if (f.remessaAte.isValid())
        q.add(QStringLiteral("AND NR.DT_DF <= ?"), {iso(f.remessaAte)});
    // Has to come after the last condition, since everything added above extends the WHERE clause.
    q.add(QStringLiteral("GROUP BY A.NR_CTRLEPF"));
    // The order arrives as the text of the choice and is compared literally, accents included; an
    // unknown or empty text falls to the control number. The control number as second key gives
    // ties a fixed order, for example several controls with the same issue date.
    if (f.ordem == u"Nr NFe Saida")
        q.add(QStringLiteral("ORDER BY MIN(NR.NR_DF), A.NR_CTRLEPF"));
    else if (f.ordem == u"Data Emissão")
        q.add(QStringLiteral("ORDER BY MIN(A.DT_EM), A.NR_CTRLEPF"));
    else if (f.ordem == u"Ordem Serviço")
        q.add(QStringLiteral("ORDER BY MIN(A.NR_OS), A.NR_CTRLEPF"));
    else
        q.add(QStringLiteral("ORDER BY A.NR_CTRLEPF"));
    return q;
}

std::vector<ControleFaturavel> pesquisarControlesFaturaveis(const FiltroCtrlepf &f)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(consultaControlesFaturaveis(f));
    std::vector<ControleFaturavel> controles;
    controles.reserve(static_cast<size_t>(r.linhas()));
    // Leaves before the column lookup, so an empty result does not depend on its column names.
    if (r.vazio())
        return controles;
    // The statement's columns in its own order, found once for the whole result.
    const QStringList nomes = r.colunas();
    // Names are matched without regard to case. A column the statement no longer returns raises an
    // error here, before the first row is built, instead of showing up as blank cells.
    const auto indice = [&nomes](QStringView nome) {
        for (int i = 0; i < nomes.size(); ++i)
            if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        throw db::ErroBanco(QStringLiteral("coluna inexistente no resultado: ") + nome.toString());
    };
    const int iNfe = indice(u"NR_NFE"), iDtNfe = indice(u"DT_NFE"), iDf = indice(u"NR_DF"), iDtDf = indice(u"DT_DF"),
              iNfr = indice(u"NR_NFR"), iDtNfr = indice(u"DT_NFR"), iFatura = indice(u"vFATURA");
    // The position in this array is the argument of texto() below: 0 is NR_CTRLEPF, 7 is NR_OS, 13
    // is RMR. Inserting a name in the middle shifts the cells after it unless the calls are
    // renumbered too.
    static constexpr std::u16string_view kTextos[] = {u"NR_CTRLEPF", u"NR_ENVIO", u"CLIENTE", u"PN_CLIENTE",
                                                      u"SERIE_PECA", u"CTRL_INTERNO", u"SERIAL_CLIENTE", u"NR_OS",
                                                      u"CCSP", u"OCC", u"NR_RMT", u"FORNECEDOR", u"cCSF", u"RMR"};
    // These amounts become the last cells of the row, in this order.
    static constexpr std::u16string_view kValores[] = {u"vSERV", u"vDESCONTO", u"vTERZ", u"vFrete",
                                                       u"vOUTROS", u"vDesc", u"vFATURA"};
    int iTexto[std::size(kTextos)], iValor[std::size(kValores)];
    for (size_t i = 0; i < std::size(kTextos); ++i)
        iTexto[i] = indice(kTextos[i]);
    for (size_t i = 0; i < std::size(kValores); ++i)
        iValor[i] = indice(kValores[i]);
    for (const db::Linha &l : r) {
        const auto texto = [&](size_t i) { return l.campo(iTexto[i]).value_or(QString()); };
        ControleFaturavel ct;
        // The control number is kept as a number besides its text cell; a null would come out as
        // 0.
        ct.NR_CTRLEPF = static_cast<qint32>(l.campo(iTexto[0]).value_or(QString()).trimmed().toLongLong());
        // The entry note is shown only when it has a date, whereas the remittance document and the
        // supplier's invoice below show their number even without one.
        const QString nfe =
            l.campo(iDtNfe) ? numeroEData(l.campo(iNfe), l.campo(iDtNfe), QStringLiteral(" - ")) : QString();
        // The row's cells in one allocation: appended one by one they grow the list again and again.
        QStringList &c = ct.celulas;
        // There are 17 cells before the amounts: 14 plain texts and three number-and-date pairs.
        // With the seven amounts a row has 24. Inside this loop c is the cell list and hides the
        // connection of the same name.
        c.reserve(17 + static_cast<qsizetype>(std::size(kValores)));
        c << texto(0) << texto(1) << texto(2) << texto(3) << texto(4) << texto(5) << texto(6) << nfe << texto(7)
          << texto(8) << texto(9) << texto(10) << texto(11)
          << numeroEData(l.campo(iDf), l.campo(iDtDf), QStringLiteral("-")) << texto(12) << texto(13)
          << numeroEData(l.campo(iNfr), l.campo(iDtNfr), QStringLiteral("-"));
        for (size_t i = 0; i < std::size(kValores); ++i) {
            const std::optional<Dinheiro> d = dinheiroDoCampo(l.campo(iValor[i]), kValores[i]);
            // The invoice amount is also kept as money, next to its formatted cell; a null leaves
            // it empty, which differs from an amount of zero.
            if (iValor[i] == iFatura)
                ct.vFATURA = d;
            c << (d ? d->formatar() : QString());
        }
        controles.push_back(std::move(ct));
    }
    return controles;
}

namespace {

// The detail rows of the controls the condition picks.
std::vector<QStringList> detalheDeControles(const QString &condicao, const db::Parametros &valores)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The condition is joined to the SQL as text, so it must be a fixed clause with its values
    // passed as parameters, as both callers do. Nothing is grouped here: a control whose service
    // order has two entry notes and whose product has two live client part numbers gives four
    // rows. The remittance note's columns are renamed NR_NFRMT and DT_NFRMT to stand apart from
    // the entry note's.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_CTRLEPF, A.NR_OS, A.vFATURA, A.DT_EM, A.NR_NFFAT, B.CTRL_INTERNO, B.SERIE_PECA, B.CCSP, "
                       "B.SIT_ITEM, B.DM, BF.RMR, BF.NR_NFE, BF.DT_NFE, BF1.OCC, FL.NR_FISCAL, P.CODIGO, "
                       "P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, E2.NR_RMT, E2.RMX, "
                       "NR.NR_DF AS NR_NFRMT, NR.DT_DF AS DT_NFRMT, B4.NR_CTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, "
                       "Z.STATUS FROM OS_CTRLEPF AS A "
                       "LEFT JOIN OS AS B ON B.NR_OS = A.NR_OS "
                       "LEFT JOIN fiscal_lfrelretorno AS BF ON BF.NR_OS = A.NR_OS "
                       "LEFT JOIN FIN_OCC AS BF1 ON BF1.NR_OCC = BF.NR_OCC "
                       "LEFT JOIN fiscal_arqlf_arqentrada AS FL ON FL.RMR = B.RMR "
                       "LEFT JOIN FISCAL_ARQLF AS F ON F.NR_FISCAL = FL.NR_FISCAL "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = B.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = B.CODPROD AND P1.SIT_REG = 'E' "
                       "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.SETOR = P.cSetor "
                       "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = F.CRS "
                       "LEFT JOIN os_ctrlepf_rmt AS E2 ON E2.NR_RMT = A.NR_RMT "
                       "LEFT JOIN fiscal_arqlf_arqsaida AS FR ON FR.RMX = E2.RMX "
                       "LEFT JOIN fiscal_arqlf_nfe_proprio AS NR ON NR.NR_FISCAL = FR.NR_FISCAL "
                       "LEFT JOIN DEREC_CTRLS_ARQPEDIDO AS B4 ON B4.NR_FISCAL = FR.NR_FISCAL "
                       "LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS = B4.NR_CTRLS "
                       "LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS = B5.IDtCTRLS "
                       "LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM = B5.NR_ERM "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS ")
            + condicao,
        valores);
    const auto dia = [](const db::Linha &l, QStringView col) {
        const std::optional<QDate> d = l.data(col);
        return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        // Follows the search list: an entry note without a date leaves the cell blank.
        const QString nfe = l.nulo(u"DT_NFE") ? QString() : numeroEData(l, u"NR_NFE", u"DT_NFE", QStringLiteral(" - "));
        // The 27 cells carry no names, so their position is all that identifies them; a new one in
        // the middle moves those after it.
        linhas.push_back({l.texto(u"NR_CTRLEPF"),
                          l.texto(u"NR_OS"),
                          l.texto(u"CODIGO"),
                          l.texto(u"NOME_PRODUTO"),
                          l.texto(u"PN_CLIENTE"),
                          valor(l, u"vFATURA"),
                          l.texto(u"SERIE_PECA"),
                          l.texto(u"CTRL_INTERNO"),
                          l.texto(u"RMR"),
                          nfe,
                          l.texto(u"RAZAO_SOCIAL"),
                          l.texto(u"CCSP"),
                          l.texto(u"NR_RMT"),
                          l.texto(u"SIT_ITEM"),
                          l.texto(u"OCC"),
                          l.texto(u"NOME_SETOR"),
                          // The control's own billing invoice, once it has one.
                          l.texto(u"NR_NFFAT"),
                          dia(l, u"DT_EM"),
                          l.nulo(u"RMX") ? QString() : QStringLiteral("RMX -> ") + l.texto(u"RMX"),
                          l.texto(u"NR_FISCAL"),
                          numeroEData(l, u"NR_NFRMT", u"DT_NFRMT", QStringLiteral("-")),
                          l.texto(u"TIPO_CTRLS"),
                          l.texto(u"NR_CTRLS"),
                          l.texto(u"NR_ERM"),
                          dia(l, u"DT_FIN"),
                          l.texto(u"DM"),
                          l.texto(u"STATUS")});
    }
    return linhas;
}

} // namespace

// One control can still give several rows, as its joins may repeat; an unknown number gives an
// empty list.
std::vector<QStringList> detalharControle(qint32 nrCtrlepf)
{
    return detalheDeControles(QStringLiteral("WHERE A.NR_CTRLEPF = ?"), {nrCtrlepf});
}

// Reads the links that GRAVAR_FIN_DESPESA_CTRLEPF writes. Sorting by control keeps the repeated
// rows of one control together, and a payable with no live link gives an empty list.
std::vector<QStringList> controlesDaDespesa(qint32 nrDespesa)
{
    // The payable's own live links, never the control's label of a later billing.
    return detalheDeControles(QStringLiteral("WHERE A.NR_CTRLEPF IN (SELECT L.NR_CTRLEPF FROM FIN_DESPESA_CTRLEPF AS L "
                                             "WHERE L.NR_DESPESA = ? AND L.SIT_REG = 'E') ORDER BY A.NR_CTRLEPF"),
                              {nrDespesa});
}

// Works in two steps: the company's first live configuration gives the regime, and the regime
// decides which rate table is read. An empty return covers three cases alike: no configuration, a
// null CRT, or no row in the rate table.
std::optional<ConfiguracaoFiscal> lerConfiguracaoFiscal(qint32 cRSS)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    const db::Resultado cfg = c.consultar(QStringLiteral("SELECT A.CRT, A.cTF, B.TFA_SN FROM CONFARV_FISCAL AS A "
                                                         "LEFT JOIN CONFARV_FISCAL_SN AS B ON B.cRSS = A.cRSS "
                                                         "WHERE A.SIT_REG = 'E' AND A.cRSS = ? "
                                                         "ORDER BY A.idFISCAL LIMIT 1"),
                                          {cRSS});
    if (cfg.vazio() || cfg.primeira().nulo(u"CRT"))
        return std::nullopt;
    ConfiguracaoFiscal r;
    r.CRT = cfg.primeira().texto(u"CRT").trimmed();
    const bool normal = r.CRT == u"3";
    // CRT 3 looks up the first table by cTF; any other value looks up the second by TFA_SN. A null
    // key is searched as 0. Both tables must have the six rate columns read below.
    const db::Resultado t =
        normal ? c.consultar(QStringLiteral("SELECT * FROM confarv_fiscal_rn_tributos WHERE cTF = ? LIMIT 1"),
                             {static_cast<long long>(cfg.primeira().numero(u"cTF").value_or(0))})
               : c.consultar(QStringLiteral("SELECT * FROM CONFARV_FISCAL_SN_TRIBUTOS WHERE TFA_SN = ? LIMIT 1"),
                             {static_cast<long long>(cfg.primeira().numero(u"TFA_SN").value_or(0))});
    if (t.vazio())
        return std::nullopt;
    const db::Linha &l = t.primeira();
    // A null rate becomes a default Taxa, so the calculation gets a usable value; r.nulas keeps
    // the fact that it was null.
    const auto taxa = [&](QStringView col) { return l.taxa(col).value_or(Taxa()); };
    r.aliquotas = {taxa(u"pPIS"), taxa(u"pCofins"), taxa(u"pISS"), taxa(u"pCSLL_SERV"), taxa(u"pIRPJ_SERV"),
                   taxa(u"pINSS")};
    // Same order as the list given to r.aliquotas, so that nulas[i] speaks of the same rate as
    // position i there. Changing one list means changing the other.
    const QStringView colunas[] = {u"pPIS", u"pCofins", u"pISS", u"pCSLL_SERV", u"pIRPJ_SERV", u"pINSS"};
    for (size_t i = 0; i < std::size(colunas); ++i)
        r.nulas[i] = l.nulo(colunas[i]);
    return r;
}

// A missing supplier, or one that is not live, gives an empty return. A live supplier with no
// service rule still gives a RegraServico, with its codes and texts empty, because the rule is
// only left-joined.
std::optional<RegraServico> lerRegraServico(qint32 crs)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT S.OPFI, S.fOPFI, S.TPAR, S.pOPFI, O.OPERACAO_FINANCEIRA, F.FORMA_OPFI, F.tOPFI, "
                       "T.TIPO_OPFI, P.PRAZO_OPFI FROM SIS_RS_FORNECEDOR AS A "
                       "LEFT JOIN sis_rs_fornecedor_fin_servico AS S ON S.CRS = A.CRS "
                       "LEFT JOIN finztr_opfi AS O ON O.OPFI = S.OPFI "
                       "LEFT JOIN finztr_opfi_forma AS F ON F.fOPFI = S.fOPFI "
                       "LEFT JOIN finztr_opfi_tipo AS T ON T.tOPFI = F.tOPFI "
                       "LEFT JOIN finztr_opfi_prazo_fatura AS P ON P.pOPFI = S.pOPFI "
                       "WHERE A.CRS = ? AND A.SIT_REG = 'E' LIMIT 1"),
        {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const auto cod = [&](QStringView col) -> Codigo {
        const std::optional<qint64> n = l.numero(col);
        return n ? Codigo(static_cast<qint32>(*n)) : Codigo();
    };
    RegraServico g;
    g.OPFI = cod(u"OPFI");
    g.fOPFI = cod(u"fOPFI");
    g.pOPFI = cod(u"pOPFI");
    g.TPAR = cod(u"TPAR");
    // The type belongs to the form and is read from the form's row, so without a form there is
    // neither a type code nor a type text.
    g.tOPFI = g.fOPFI ? cod(u"tOPFI") : Codigo();
    g.operacao = l.texto(u"OPERACAO_FINANCEIRA");
    g.forma = l.texto(u"FORMA_OPFI");
    g.tipo = g.tOPFI ? l.texto(u"TIPO_OPFI") : QString();
    g.prazo = l.texto(u"PRAZO_OPFI");
    return g;
}

namespace {

// Translates the invoice into the posting engine's terms. The literal codes are the same for each
// billing done here; the supplier, amount, dates and payment terms come from the invoice.
lancamentos::Lancamento lancamentoDaFatura(const FaturaCtrlepf &f)
{
    lancamentos::Lancamento l;
    l.natureza = lancamentos::Natureza::Despesa;
    l.PRC = kPrcDespesaCtrlepf;
    l.PSE = f.PSE;
    l.IDtRS = 4;
    l.CRS = f.fornecedor;
    l.CMZ = f.CMZ;
    l.IDtRecDesp = 15;
    l.CCSP = 2600;
    l.cMO = 1;
    l.CFMO = Taxa::deInteiro(1);
    // The payable takes the expense figure of the tax calculation, while the fiscal row written
    // later stores the base and the net amount.
    l.valor = f.impostos.despesa;
    l.tOPFI = f.tOPFI;
    l.fOPFI = f.fOPFI;
    l.OPFI = f.OPFI;
    l.pOPFI = f.pOPFI;
    // At least one instalment: 0 becomes 1, and 3 stays 3.
    l.TPAR = f.TPAR < 1 ? 1 : f.TPAR;
    l.vencimentoUnico = true;
    l.documento = QStringLiteral("Despesas com Tercerização");
    // Blanks alone are no observation; one with text is kept as typed.
    l.observacao = f.observacao.trimmed().isEmpty() ? QString() : f.observacao;
    // The posting is dated by the invoice, not by the session's date that the fiscal rows use for
    // their own entry.
    l.dataLancamento = f.dtNfse;
    l.vencimento = f.vencimento;
    // Identifies the supplier's invoice by the number and date that the fiscal row also stores.
    lancamentos::RegistroDespesa r;
    r.IDtDESPESA = 15;
    r.IDmDF = 99;
    r.NR_DF = f.nrNfse;
    r.DT_DF = f.dtNfse;
    l.registro = r;
    return l;
}

// The posting, step by step in the order the billing writes it; each step is
// named as the error registry knows it.
class GravacaoFatura {
public:
    // Keeps references only: the connection, invoice, session and step must outlive the object,
    // which is why it is used as a temporary inside the transaction.
    GravacaoFatura(db::Conexao &c, const FaturaCtrlepf &f, const db::Sessao &s, db::PassoAtual &passo)
        : c_(c), f_(f), s_(s), passo_(passo)
    {
    }

    // The RPS row comes first because the fiscal row stores its id, and the payable comes before
    // the links, the fiscal row and the controls because they store its number. Any exception
    // skips the rest, so gravada is set only once the last step has passed.
    FaturaConcluida gravar()
    {
        GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO_RPS();
        lancarDespesa();
        GRAVAR_FIN_DESPESA_CTRLEPF();
        GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO();
        GRAVAR_OS_CTRLEPF();
        GRAVAR_SIS_RS_FORNECEDOR();
        GRAVAR_SIS_RS_FORNECEDOR_FINANCEIRO_CREDSERV();
        r_.gravada = true;
        return r_;
    }

private:
    void GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO_RPS()
    {
        // The step is held by a local object until the method ends, so both the insert and the
        // reading of its id run under it.
        const db::NoPasso no(passo_, 75, "GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO_RPS");
        c_.executar(
            QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro_rps (IDtRPS, cNopServ, QTD, SERIE, "
                           "OUTRAS_INFORMACOES, Descricao_Servico, TsSimNao, cObra, cArte, NR_LOTE, nPrcRPS, SLRPS, "
                           "MSG_ALERTA, MENSAGEM_ALERTA, CF_EM, DT_EM, HR_EM, SPS, SIT_REG) "
                           "VALUES (?, ?, 1, 1, NULL, ?, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ?, ?, ?, 999, "
                           "'E')"),
            {codigo(f_.IDtRPS), codigo(f_.cNopServ), db::textoOuNulo(f_.descricao), s_.CUS, iso(s_.data),
             QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
        // Must be read before the connection inserts anything else; the fiscal row takes it as
        // RPS_terc.
        r_.RPS_TERC = static_cast<qint32>(c_.ultimoId());
    }

    // The posting record, the payable and its bills, through the posting engine,
    // each engine writer under this screen's procedure; the engine's other failures
    // are its own.
    void lancarDespesa()
    {
        // Starts the engine with an empty step, so that a failure outside the three writers named
        // below is not put down to a procedure of this screen.
        passo_ = {};
        db::PassoDaGravacao naGravacao(kFormularioCtrlepf, passo_);
        using lancamentos::Escritor;
        using lancamentos::NomeDoEscritor;
        // Nothing below mentions this object or naGravacao again, yet both have to stay alive
        // across the call to concluir() for the names to apply.
        const lancamentos::NomesDosEscritores nomes(
            naGravacao, {{Escritor::RegistroDespesa, NomeDoEscritor::doFormulario(83, "GRAVAR_FIN_DESPESA_ARQLDESP")},
                         {Escritor::Despesa, NomeDoEscritor::doFormulario(76, "GRAVAR_FIN_DESPESA")},
                         {Escritor::Duplicata, NomeDoEscritor::doFormulario(77, "GRAVAR_FIN_DESPESA_DUPLICATA")}});
        const lancamentos::Conclusao d = lancamentos::concluir(c_, lancamentoDaFatura(f_), s_);
        // A refusal by the engine is thrown rather than returned, because the RPS row is already
        // written and only an exception takes the transaction back. An engine that gives no notice
        // yields an empty one.
        if (!d.gravada)
            throw d.aviso.value_or(db::Aviso{});
        r_.nLDesp = d.nLDesp;
        // The later steps store this payable number.
        r_.NR_DESPESA = d.numero;
    }

    void GRAVAR_FIN_DESPESA_CTRLEPF()
    {
        const db::NoPasso no(passo_, 81, "GRAVAR_FIN_DESPESA_CTRLEPF");
        // One live link per control billed.
        for (qint32 nr : f_.controles)
            c_.executar(QStringLiteral("INSERT INTO FIN_DESPESA_CTRLEPF (NR_DESPESA, NR_CTRLEPF, SIT_REG) "
                                       "VALUES (?, ?, 'E')"),
                        {r_.NR_DESPESA, nr});
    }

    void GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO()
    {
        const db::NoPasso no(passo_, 74, "GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO");
        const ImpostosServico &i = f_.impostos;
        // Values go by position, so a column, its placeholder and its value must move together.
        // The base is passed three times, for the ISS, IRRF and social security bases. For a
        // session date of 2024-05-10, AAMM is 2405 and DT_VDF, 1830 days on, is 2029-05-14.
        c_.executar(
            QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_DESPESA, NR_NFSe, DT_NFSe, IDF_EM, TLF, "
                           "AAMM, DT_LDF, DT_VDF, RPS_terc, RETNFSe, cNopServ, cListServ, indISS, cRegTrib, vTotBC_ISS, "
                           "vTotIss, vTotIssRet, vTotDeducao, vTotDescCond, vTotDescInCond, vTotOutros_Serv, "
                           "vTotBC_IRRF, vTotIRRF, vTotCSLL, vTotRetCSLL, vTotRetPis, vTotRetCofins, vTotBC_RetPrev, "
                           "vTotRetPrev, dCompet, cVerifica, St_NFSe, IDTAG, vTotRET, vTotNFSe, PSE, CF_EM, DT_EM, "
                           "HR_EM, SPS, SIT_REG) "
                           "VALUES (?, ?, ?, 1, 'E', ?, ?, ?, ?, NULL, ?, NULL, NULL, NULL, ?, ?, ?, NULL, ?, ?, NULL, "
                           "?, ?, ?, ?, ?, ?, ?, NULL, ?, NULL, '1', NULL, ?, ?, ?, ?, ?, ?, 730, 'E')"),
            {r_.NR_DESPESA, db::textoOuNulo(f_.nrNfse), data(f_.dtNfse),
             s_.data.toString(QStringLiteral("yyMM")).toInt(), iso(s_.data), iso(s_.data.addDays(1830)), r_.RPS_TERC,
             codigo(f_.cNopServ), dinheiro(i.base), dinheiro(i.iss), dinheiro(i.issRetido),
             dinheiro(i.descontoCondicionado), dinheiro(i.descontoIncondicionado), dinheiro(i.base), dinheiro(i.irrf),
             dinheiro(i.csll), dinheiro(i.csllRetido), dinheiro(i.pisRetido), dinheiro(i.cofinsRetido),
             dinheiro(i.base), iso(QDate::currentDate()), dinheiro(i.retencaoFederal), dinheiro(i.liquido), f_.PSE,
             s_.CUS, iso(s_.data), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
        // Its number in the fiscal file is the row's own key.
        c_.executar(QStringLiteral("UPDATE fiscal_arqlf_nfseter_terceiro SET NR_LCDF = ARV_ID WHERE ARV_ID = ?"),
                    {static_cast<long long>(c_.ultimoId())});
    }

    void GRAVAR_OS_CTRLEPF()
    {
        const db::NoPasso no(passo_, 80, "GRAVAR_OS_CTRLEPF");
        bool ok = false;
        // The control's invoice column takes a number: "123" is stored as 123, while a text such
        // as "12-A" or an empty one becomes NULL. The fiscal row keeps the number as typed.
        const qint64 nrNf = f_.nrNfse.toLongLong(&ok);
        for (qint32 nr : f_.controles) {
            // Only an unbilled live control is billed: another workstation may
            // have billed it since the search.
            const qint64 n = c_.executar(
                QStringLiteral("UPDATE OS_CTRLEPF SET NR_DESPESA = ?, mDFat = 2, NR_NFFAT = ?, DT_NFFAT = ?, "
                               "SIT_PAG = 2 WHERE NR_CTRLEPF = ? AND SIT_PAG = 1 AND SIT_REG = 'E'"),
                {r_.NR_DESPESA, ok ? db::Valor(static_cast<long long>(nrNf)) : db::Valor::nulo(), data(f_.dtNfse),
                 nr});
            // If controls 10, 11 and 12 are billed and 11 is already taken, the exception also
            // undoes the mark on 10 and the payable itself. A number listed twice is refused too,
            // since its first pass has already set SIT_PAG to 2.
            if (n != 1)
                throw ControleJaFaturado{nr};
        }
    }

    void GRAVAR_SIS_RS_FORNECEDOR()
    {
        // Stamps the supplier with the session's date within the same transaction, so a billing
        // that is undone leaves the old date.
        const db::NoPasso no(passo_, 60, "GRAVAR_SIS_RS_FORNECEDOR");
        c_.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET DT_UCTO = ? WHERE CRS = ?"),
                    {iso(s_.data), f_.fornecedor});
    }

    void GRAVAR_SIS_RS_FORNECEDOR_FINANCEIRO_CREDSERV()
    {
        const db::NoPasso no(passo_, 61, "GRAVAR_SIS_RS_FORNECEDOR_FINANCEIRO_CREDSERV");
        // The supplier's first live row gives the figures; every live row takes them.
        const db::Resultado r = c_.consultar(
            QStringLiteral("SELECT COALESCE(vUtilizado, 0) + ? AS vUtilizado, COALESCE(vDisponivel, vCredito) - ? "
                           "AS vDisponivel FROM sis_rs_fornecedor_fin_credserv WHERE cRS = ? AND SIT_REG = 'E' "
                           "ORDER BY ARV_ID LIMIT 1 FOR UPDATE"),
            {dinheiro(f_.impostos.base), dinheiro(f_.impostos.base), f_.fornecedor});
        // A supplier without a live credit row has nothing to update, and the posting still
        // succeeds.
        if (r.vazio())
            return;
        c_.executar(QStringLiteral("UPDATE sis_rs_fornecedor_fin_credserv SET vUtilizado = ?, vDisponivel = ? "
                                   "WHERE cRS = ? AND SIT_REG = 'E'"),
                    {r.primeira().campo(u"vUtilizado"), r.primeira().campo(u"vDisponivel"), f_.fornecedor});
    }

    db::Conexao &c_;
    const FaturaCtrlepf &f_;
    const db::Sessao &s_;
    db::PassoAtual &passo_;
    // Filled as the steps run: the ids are set by the early steps and read by the later ones, and
    // gravar() returns the whole.
    FaturaConcluida r_;
};

} // namespace

FaturaConcluida concluirFaturaCtrlepf(const FaturaCtrlepf &f, const db::Sessao &s)
{
    // Declared outside the transaction so that the step in progress is still known after an
    // exception has unwound the body.
    db::PassoAtual passo;
    return db::comPassos(kFormularioCtrlepf, passo, [&] {
        try {
            // The try surrounds the whole transaction, so an exception has already left it when a
            // handler runs. Catching inside the body would let it end normally and keep a partial
            // posting. Exceptions other than the two handled here go on to comPassos.
            return db::emTransacao(kArventis, [&](db::Conexao &c) {
                passo = {};
                return GravacaoFatura(c, f, s, passo).gravar();
            });
        } catch (const ControleJaFaturado &j) {
            // A fresh result, so that no id from the undone posting reaches the caller.
            FaturaConcluida r;
            r.aviso = db::Aviso{QStringLiteral("O CTRLEPF %1 JA FOI FATURADO - PESQUISE NOVAMENTE").arg(j.numero),
                                {}, db::Aviso::Icone::Exclamacao};
            return r;
        } catch (const db::Aviso &a) {
            // Covers the engine's refusal thrown by lancarDespesa(): the caller gets the notice in
            // the result instead of an exception.
            FaturaConcluida r;
            r.aviso = a;
            return r;
        }
    });
}

} // namespace arv::compras

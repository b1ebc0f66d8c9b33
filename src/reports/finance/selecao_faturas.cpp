// The receivables report's invoice selection (the invoices awaiting confirmation
// with their billing, billed documents and exit control) and the list of one
// settlement batch.
#include "reports/finance/relatorio_receita.h"

#include "core/db/conexao.h"
#include "core/records/tipos_parte.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/frame/condicoes.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::financeiro {

namespace {

namespace fmt = ui::formato;

// The SELECT's name expression is built for these eight party types. The pendency's detail
// statement is given the same numbers from a list of its own, so the two have to change together
// for a party to be named alike in both lists.
const std::vector<qint32> kTiposReceita = {1, 2, 3, 7, 8, 9, 10, 11};

// One plain read on a connection of its own, with no transaction around it. The callers walk the
// rows after that local connection has gone out of scope.
db::Resultado ler(const db::Consulta &q)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.consultar(q);
}

// Turns the order picked on the screen into a fixed column list. The text is only compared,
// exactly as written, and never reaches the statement itself; one that matches no case falls back
// to invoice order instead of failing.
QString ordemSelecao(const QString &ordem)
{
    // Each order ends on the invoice and its billing link, so the rows come the same every time.
    const QString desempate = u"A1.NR_FATURA, FR.NR_FAT"_s;
    if (ordem == u"NR FATURA")
        return desempate;
    if (ordem == u"NOME")
        return u"A.CRS, "_s + desempate;
    if (ordem == u"Data Emissão")
        return u"A1.DT_EM, "_s + desempate;
    if (ordem == u"Data Vencto")
        return u"A1.DT_VCTO, "_s + desempate;
    // K is outer joined, so an invoice without an own NF-e has a null number here, and MySQL puts
    // nulls first in ascending order.
    if (ordem == u"NR DF")
        return u"K.NR_DF, "_s + desempate;
    return desempate;
}

// The selection's conditions, each on the row's own joins: the date of the row's own
// NF-e, the party (a head office with its branches when the picker says so, as the
// pendency takes it), the row's exit control, and the billing's note by its model,
// with the model its number.
void condicoesSelecao(db::Consulta &q, const FiltroFinanceiro &f)
{
    // Without a date filter no date condition is added. With one on an outer joined column, such
    // as the NF-e's, invoices that have no such row drop out of the list.
    if (f.data) {
        const texto::EntradasFiltroData &e = f.data->entradas;
        switch (f.data->coluna) {
        case ColunaData::Emissao: condicaoDataFinanceiro(q, u"A1.DT_EM"_s, e, f.hoje); break;
        case ColunaData::Vencimento: condicaoDataFinanceiro(q, u"A1.DT_VCTO"_s, e, f.hoje); break;
        case ColunaData::Duplicata: condicaoDataFinanceiro(q, u"A1.DT_DUPLI"_s, e, f.hoje); break;
        case ColunaData::NotaFatura: condicaoDataFinanceiro(q, u"K.DT_DF"_s, e, f.hoje); break;
        default: break; // the forecast date filters nothing here
        }
    }
    partes::condicaoParte(q, f.parte);
    // S is outer joined, so this test also removes the invoices that have no exit control. It
    // relies on the join's subquery having picked the control searched for; the same filter value
    // has to go to both places.
    condicao(q, u"AND S.NR_CTRLS = ?"_s, f.nrCtrls);
    condicao(q, u"AND S1.NR_ERM = ?"_s, f.nrErm);
    // The model leads here: a note number typed without a model filters nothing, while the
    // pendency's conditions let the number lead and ignore a model on its own.
    if (f.modeloNota) {
        q.add(u"AND AF1.mDFat = ?"_s, {*f.modeloNota});
        condicao(q, u"AND AF1.NR_NFFAT = ?"_s, f.nrNota);
    }
    condicao(q, u"AND AF1.DT_NFFAT = ?"_s, f.dataNota);
    condicao(q, u"AND A.nFAT = ?"_s, f.nrFaturamento);
}

QString dinheiroOuZero(const db::Linha &l, QStringView c)
{
    return l.nulo(c) ? u"0,00"_s : fmt::dinheiro(l.campo(c));
}

// A null gives an empty cell, so a missing number can't be taken for a document numbered zero.
QString noveDigitos(const db::Linha &l, QStringView c)
{
    return l.nulo(c) ? QString() : fmt::numeroNoveDigitos(l.texto(c));
}

// The position of each cell is the contract with whoever shows the row, and the names read are the
// aliases of consultaFaturaSel, so a renamed alias or a moved cell has to be followed on the other
// side. The item number comes from the caller and starts at 1.
QStringList celulasSelecao(const db::Linha &l, int item)
{
    QStringList c(50);
    c[0] = QString::number(item);
    c[1] = noveDigitos(l, u"NR_FATURA");
    // TIPO_RS comes from an outer join and is null when the posting's party type has no row there;
    // the name is then left empty.
    if (!l.nulo(u"TIPO_RS") && !l.nulo(u"cRS"))
        c[2] = l.texto(u"RAZAO_SOCIAL");
    c[3] = fmt::data(l.campo(u"DT_VCTO"));
    c[4] = fmt::dinheiro(l.campo(u"vFATURA"));
    c[5] = l.texto(u"MOEDA_ORIGINAL");
    c[6] = fmt::taxa3(l.campo(u"INDICE"));
    c[7] = c[4];
    if (!l.nulo(u"NR_NFFAT")) {
        const QString modelo = l.texto(u"mDFat");
        // Model 2 puts "NFSe .: " before the number and model 1 "NFe .: "; with another model, or
        // none, the number stands alone.
        c[8] = (modelo == u"2" ? u"NFSe .: "_s : modelo == u"1" ? u"NFe .: "_s : QString())
             + fmt::numeroNoveDigitos(l.texto(u"NR_NFFAT"));
    }
    c[9] = fmt::data(l.campo(u"DT_NFFAT"));
    c[10] = noveDigitos(l, u"NR_DF");
    c[11] = fmt::data(l.campo(u"DT_DF"));
    c[12] = l.texto(u"TIPO_OPFI");
    c[13] = l.texto(u"FORMA_OPFI");
    c[14] = l.texto(u"OPERACAO_FINANCEIRA");
    c[15] = l.texto(u"OCC");
    c[16] = l.texto(u"PN_CLIENTE");
    c[17] = l.texto(u"QTD_IPRNF");
    c[18] = l.texto(u"DOCUMENTO");
    c[19] = l.texto(u"OBSERVACAO");
    c[20] = l.texto(u"CTRL");
    // Only a reference of the kind "NR NFE" gets the nine digit format; other kinds may hold free
    // text and are shown as stored.
    c[21] = l.texto(u"CTRL") == u"NR NFE" && !l.nulo(u"NR_CTRL") ? fmt::numeroNoveDigitos(l.texto(u"NR_CTRL"))
                                                                  : l.texto(u"NR_CTRL");
    c[22] = fmt::data(l.campo(u"DT_CTRL"));
    c[23] = l.texto(u"TIPO_CTRLS").left(2);
    c[24] = l.texto(u"NR_CTRLS");
    c[25] = l.texto(u"NR_ERM");
    c[26] = fmt::data(l.campo(u"DT_FIN"));
    c[27] = l.texto(u"PRC_ERM");
    c[28] = l.texto(u"NR_PAR");
    c[29] = dinheiroOuZero(l, u"vOrig");
    c[30] = dinheiroOuZero(l, u"vACRE");
    c[31] = dinheiroOuZero(l, u"vDESC");
    c[32] = fmt::data(l.campo(u"DT_ENTRADA"));
    c[33] = noveDigitos(l, u"NR_NFE");
    c[34] = fmt::data(l.campo(u"DT_NFE"));
    c[35] = l.texto(u"NR_FAT");
    c[36] = l.texto(u"nFAT");
    c[37] = l.texto(u"NR_RECEITA");
    // The value per billed item; none (a count of 0 too) shows 0,00.
    c[38] = dinheiroOuZero(l, u"vFAT_ITEM");
    c[39] = l.texto(u"QTD_ITEM");
    // The nine totals fill cells 40 to 48 in the order of the list. A tenth name would land on 49,
    // which the status then overwrites.
    int i = 40;
    for (QStringView v : {u"vTotProd", u"vTotFrete", u"vTotSeguro", u"vTotOutros", u"vTotDesc", u"vTotIPI",
                          u"vTotIST", u"vTotNF", u"vTotReceita"})
        c[i++] = dinheiroOuZero(l, v);
    c[49] = l.texto(u"STATUS");
    return c;
}

} // namespace

// Values are bound by position, so the pieces must be added in the order their placeholders stand
// in the text: the control's subquery, the status, then the screen's conditions.
db::Consulta consultaFaturaSel(const FiltroFinanceiro &f, qint32 pse, int limite)
{
    // The CASE leaves the value per item null when the count is 0 or missing. A billed total of
    // 100.00 over 3 items gives 33.33.
    db::Consulta q(
        u"SELECT A1.NR_FATURA, A1.NR_RECEITA, A1.NR_PAR, A1.DT_VCTO, A1.vFATURA, A1.OBSERVACAO, A1.vACRE, A1.vDESC, "
        "A1.vOrig, A1.SPS, A.nFAT, A.IDtRS, A.cRS, A.DOCUMENTO, AF1.mDFat, AF1.NR_NFFAT, AF1.DT_NFFAT, "
        "FRF.NR_Fat AS NR_FAT, FRF.NR_NFE, FRF.DT_NFE, FRF.QTD_ITEM, "
        "CASE WHEN FRF.QTD_ITEM <> 0 THEN ROUND(FRF.vTotFat / FRF.QTD_ITEM, 2) END AS vFAT_ITEM, "
        "FRF.vTotFrete, FRF.vTotSeguro, FRF.vTotOutros, FRF.vTotDesc, FRF.vTotReceita, AOCC.OCC, K.NR_DF, "
        "K.DT_EM AS DT_DF, F1.CTRL, F1.NR_CTRL, F1.DT_CTRL, F1.PN_CLIENTE, F2.QTD_IPRNF, F2.vTotNF, "
        "F2.vTotPROD AS vTotProd, F2.vTotIST, F2.vTotIPI, F2.DT_EM AS DT_ENTRADA, M.MOEDA_ORIGINAL, M.INDICE, "
        "B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, S.NR_CTRLS, S1.NR_ERM, S2.TIPO_CTRLS, S3.PRC_ERM, "
        "S3.DT_FIN, Z.STATUS, TR.TIPO_RS, "_s
        + db::expressaoNomeDaParte(u"A.IDtRS"_s, u"A.cRS"_s, kTiposReceita) + u" AS RAZAO_SOCIAL"_s);
    // Every join but the billing link is on one row: the billed document's first order
    // reference and first exit control, so an invoice repeats only per billing link.
    q.add(u"FROM fin_receita_fatura A1 JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
          "LEFT JOIN fatlog_faturamento AF1 ON AF1.nFat = A.nFAT "
          "LEFT JOIN fatlog_faturamento_relfat FR ON FR.nFat = A.nFAT "
          "LEFT JOIN fatlog_fatfiscal FRF ON FRF.NR_Fat = FR.NR_FAT "
          "LEFT JOIN fin_occ AOCC ON AOCC.NR_OCC = FRF.NR_OCC "
          "LEFT JOIN fiscal_arqlf_nfe_proprio K ON K.NR_FISCAL = FRF.NR_FISCAL "
          "LEFT JOIN fiscal_arqlf_ref_prnf F1 ON F1.nRefPrnf = (SELECT MIN(FX.nRefPrnf) FROM fiscal_arqlf_ref_prnf FX "
          "WHERE FX.NR_FISCAL = FRF.NR_FISCAL) "
          "LEFT JOIN fiscal_arqlf F2 ON F2.NR_FISCAL = FRF.NR_FISCAL "
          "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
          "LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
          "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
          "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
          "LEFT JOIN derec_ctrls_arqpedido S ON S.ARV_ID = (SELECT MIN(SX.ARV_ID) FROM derec_ctrls_arqpedido SX "
          "WHERE SX.NR_FISCAL = FRF.NR_FISCAL AND SX.SIT_REG = 'E'"_s);
    // Searching by a control, the row shows the control searched for, not another of the document.
    condicao(q, u"AND SX.NR_CTRLS = ?"_s, f.nrCtrls);
    // The control has to be narrowed before MIN picks one. If a document has controls with ARV_ID
    // 10 and 14 and the second is searched for, an unfiltered MIN would take 10, and the outer
    // condition would then drop the invoice although it matches.
    condicao(q, u"AND EXISTS (SELECT 1 FROM derec_ctrls SX1 WHERE SX1.NR_CTRLS = SX.NR_CTRLS AND SX1.NR_ERM = ?)"_s,
             f.nrErm);
    // The parenthesis closes the subquery left open above so that the control conditions could go
    // inside it. S1, S2 and S3 hang on the row S found and are null when it found none.
    q.add(u") "
          "LEFT JOIN derec_ctrls S1 ON S1.NR_CTRLS = S.NR_CTRLS "
          "LEFT JOIN derec_ctrls_idtipo S2 ON S2.IDtCTRLS = S1.IDtCTRLS "
          "LEFT JOIN derec_ctrls_protocolo S3 ON S3.NR_ERM = S1.NR_ERM "
          "LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS "
          "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS"_s);
    // A deleted invoice awaits nothing, whatever its status.
    q.add(u"WHERE A.SIT_REG = 'E' AND A1.SIT_REG <> 'X'"_s);
    // Step 7651 takes status 791 alone. For other steps the comparison with 799 also leaves out an
    // invoice whose status is null.
    if (pse == 7651)
        q.add(u"AND A1.SPS = ?"_s, {791});
    else
        q.add(u"AND A1.SPS <= ?"_s, {799});
    condicoesSelecao(q, f);
    q.add(u"ORDER BY "_s + ordemSelecao(f.ordem));
    // One row beyond the limit is asked for, only to learn whether more exist: with 2000, a 2001st
    // row sets haMais without a second counting query.
    q.add(u"LIMIT "_s + QString::number(limite + 1));
    return q;
}

ResultadoSelecao buscarFaturaSel(const FiltroFinanceiro &f, qint32 pse, int limite)
{
    const db::Resultado linhas = ler(consultaFaturaSel(f, pse, limite));
    ResultadoSelecao r;
    r.limite = limite;
    r.haMais = linhas.linhas() > limite;
    QSet<QString> vistas;
    for (int i = 0; i < linhas.linhas(); ++i) {
        const db::Linha &l = linhas[i];
        r.linhas.push_back(celulasSelecao(l, i + 1));
        // The extra row stays in the list, numbered like the others, but takes no part in the
        // count or the total. The caller has to leave it out when showing the rows.
        if (i >= limite)
            continue;
        // An invoice of two billing links is counted and added once.
        if (!vistas.contains(l.texto(u"NR_FATURA"))) {
            vistas.insert(l.texto(u"NR_FATURA"));
            r.total += l.dinheiro(u"vFATURA").value_or(texto::Dinheiro());
        }
    }
    r.faturas = static_cast<qint32>(vistas.size());
    return r;
}

// Carries no LIMIT, so the caller sets its own. The statement ends with its ordering, which is
// what lets buscarLoteBaixa append one.
db::Consulta consultaLoteBaixa(Lado lado, qint32 lote, const QString &ordem, const QString &cms)
{
    const QString tipo = tipoDoLado(lado);
    db::Consulta q = ui::selecaoGridLancamentos(tipo, ui::OrigemPagamento::LoteBaixaDaSessao, cms);
    q.add(u"WHERE A.SIT_REG = 'E' AND A1.nLOG = ?"_s, {lote});
    ui::ordenarGridLancamentos(q, tipo, ordem);
    return q;
}

ResultadoLote buscarLoteBaixa(Lado lado, qint32 lote, const QString &leiaute, const QString &ordem, const QString &cms,
                              int limite)
{
    db::Consulta q = consultaLoteBaixa(lado, lote, ordem, cms);
    q.add(u"LIMIT "_s + QString::number(limite + 1));
    const db::Resultado linhas = ler(q);
    const QString tipo = tipoDoLado(lado);
    ResultadoLote r;
    r.limite = limite;
    r.haMais = linhas.linhas() > limite;
    // The limit passed includes the extra row, so the cells keep step with the rows read.
    r.linhas = ui::linhasGridLancamentos(tipo, leiaute, linhas, limite + 1);
    // The batch list names no drawee and no adjustment mark: those columns stay empty.
    for (QStringList &celulas : r.linhas) {
        celulas[ui::ColunaParcela::SACADO].clear();
        celulas[ui::ColunaParcela::NAJUSTE].clear();
    }
    // The key that tells instalments apart and the value added up both follow the side; taking
    // them from different sides would read columns the statement may not have.
    const QString chave = lado == Lado::Receber ? u"NR_FATURA"_s : u"NR_DUPLICATA"_s;
    const QString valor = lado == Lado::Receber ? u"vFATURA"_s : u"vDUPLICATA"_s;
    QSet<QString> vistos;
    // The totals stop at the limit even when the extra row came back, so they match the rows
    // shown.
    for (int i = 0; i < std::min(linhas.linhas(), limite); ++i) {
        const db::Linha &l = linhas[i];
        if (!vistos.contains(l.texto(chave))) {
            vistos.insert(l.texto(chave));
            r.total += l.dinheiro(valor).value_or(texto::Dinheiro());
        }
        // Paid amounts are added for each row, outside the duplicate test, because an instalment
        // may come back once per payment. One of 100,00 paid by rows of 40,00 and 60,00 counts as
        // one title, with 100,00 in the total and 100,00 paid.
        r.pago += l.dinheiro(u"vPAGO").value_or(texto::Dinheiro());
    }
    r.titulos = static_cast<qint32>(vistos.size());
    return r;
}

} // namespace arv::relatorios::financeiro

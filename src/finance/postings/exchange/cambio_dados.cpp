/*
 * Gathers what the exchange screen reads: coded lists, the counterparty's account, the titles open
 * to trading and one stored operation. The title search takes two statements on one connection:
 * consultaTitulos picks the keys, consultaLinhasTitulos reads the grid columns for those keys, and
 * buscarTitulos shapes the cells and sums the total. Both statements must get the same order and
 * note filters, or the rows shown would not match the keys picked. An account goes from
 * lerContaCambio, which keeps nulls as they are, to exibirConta, which picks the figures for the
 * title kind and turns them into text.
 */
#include "finance/postings/exchange/cambio_dados.h"

#include "core/db/configuracao.h"
#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/panels/paineis_dados.h"

namespace arv::lancamentos::cambio {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kArventis = QStringLiteral("ARVENTIS");
// The side handed to the shared grid code for the columns, the order and the cells. The three uses
// have to agree, since one call reads what another selected.
const QString kCredito = QStringLiteral("CREDITO");

// Each statement passed here must alias its columns as TEXTO and CODIGO, because the rows are read
// by those names. A row with a null TEXTO is dropped, so no nameless entry reaches a list.
std::vector<ItemLista> lista(const QString &sql, const db::Parametros &valores = {})
{
    std::vector<ItemLista> itens;
    for (const db::Linha &l : db::lerEm(kArventis, sql, valores))
        if (!l.nulo(u"TEXTO"))
            itens.push_back({l.texto(u"TEXTO"), l.inteiro(u"CODIGO")});
    return itens;
}

// A missing amount becomes a default Dinheiro and is written as zero, unlike a missing rate, which
// taxa leaves blank.
QString dinheiroOuZero(const std::optional<texto::Dinheiro> &d)
{
    return d.value_or(texto::Dinheiro()).formatar();
}

QString taxa(const std::optional<texto::Taxa> &t, int decimais)
{
    return t ? texto::Decimal::de(*t).formatar(decimais) : QString();
}

} // namespace

// ---- Lists ---------------------------------------------------------------------------------------

std::vector<ItemLista> tiposCambio(const QString &sel)
{
    return lista(QStringLiteral("SELECT TIPO_CAMBIO AS TEXTO, IDtCambio AS CODIGO FROM fin_cambio_idtipo "
                                "WHERE SIT_REG = 'E' AND SEL = ? ORDER BY TIPO_CAMBIO"),
                 {sel});
}

std::vector<ItemLista> empresas()
{
    // CRS is the second sort key, so companies that share a trade name keep a fixed order among
    // themselves.
    return lista(QStringLiteral("SELECT FANTASIA AS TEXTO, CRS AS CODIGO FROM SIS_RS_EMPRESA "
                                "WHERE SIT_REG = 'E' ORDER BY FANTASIA, CRS"));
}

std::vector<ItemLista> tiposOrdem()
{
    return lista(QStringLiteral("SELECT TIPO_OC AS TEXTO, IDtOCC AS CODIGO FROM FIN_OCC_IDTIPO "
                                "WHERE SIT_REG = 'E' ORDER BY TIPO_OC"));
}

std::vector<ItemLista> modelosNota()
{
    return lista(QStringLiteral("SELECT MODELO_NFFATURA AS TEXTO, mDFat AS CODIGO FROM fiscalztr_modelodocfiscal_fatura "
                                "WHERE SIT_REG = 'E' ORDER BY MODELO_NFFATURA"));
}

// ---- Kinds -----------------------------------------------------------------------------------------

TipoTitulo tituloDoTipoCambio(qint64 idtCambio)
{
    if (idtCambio == 1 || idtCambio == 3)
        return {QStringLiteral("CHEQUE"), QStringLiteral("1")};
    if (idtCambio == 2 || idtCambio == 4)
        return {QStringLiteral("DUPLICATA"), QStringLiteral("2")};
    return {QStringLiteral("TITULO"), QStringLiteral("2")};
}

// ---- Counterparty account ------------------------------------------------------------------------

std::optional<ContaCambio> lerContaCambio(qint64 crs)
{
    // Only live accounts count, and LIMIT 1 keeps the result to one row. An account that is absent
    // or no longer live gives nullopt, which exibirConta shows as an empty display.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.IDtLMTJRSERV, A.vLIMITE_Desc, A.vLIMITE_DescDupli, A.vLIMITE_DescCheq, "
                       "A.vLIMITE_Desc_Usado, A.vLIMITE_Desc_Usado_Dupli, A.vLIMITE_Desc_Usado_Cheq, "
                       "A.vLIMITE_Desc_Dispo, A.vLIMITE_Desc_Dispo_Dupli, A.vLIMITE_Desc_Dispo_Cheq, "
                       "A.TxJr, A.TxServ, A.TxJr_Cheq, A.TxServ_Cheq, A.TxJr_Dupli, A.TxServ_Dupli, "
                       "A.fOpfi_Deb, A.Opfi_Deb, A.cCTA_Deb, A.fOpfi_Cred, A.Opfi_Cred, A.cCTA_Cred "
                       "FROM fin_cambio_conta A WHERE A.SIT_REG = 'E' AND A.cRS = ? ORDER BY A.cRS LIMIT 1"),
        {static_cast<long long>(crs)});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaCambio c;
    // The kind, amounts and rates stay optional here. exibirConta needs to tell a missing kind
    // from a number, and a missing rate from a rate of zero.
    c.IDtLMTJRSERV = l.numero(u"IDtLMTJRSERV");
    c.limite = l.dinheiro(u"vLIMITE_Desc");
    c.limiteDupli = l.dinheiro(u"vLIMITE_DescDupli");
    c.limiteCheq = l.dinheiro(u"vLIMITE_DescCheq");
    c.usado = l.dinheiro(u"vLIMITE_Desc_Usado");
    c.usadoDupli = l.dinheiro(u"vLIMITE_Desc_Usado_Dupli");
    c.usadoCheq = l.dinheiro(u"vLIMITE_Desc_Usado_Cheq");
    c.dispo = l.dinheiro(u"vLIMITE_Desc_Dispo");
    c.dispoDupli = l.dinheiro(u"vLIMITE_Desc_Dispo_Dupli");
    c.dispoCheq = l.dinheiro(u"vLIMITE_Desc_Dispo_Cheq");
    c.TxJr = l.taxa(u"TxJr");
    c.TxJr_Cheq = l.taxa(u"TxJr_Cheq");
    c.TxJr_Dupli = l.taxa(u"TxJr_Dupli");
    c.TxServ = l.taxa(u"TxServ");
    c.TxServ_Cheq = l.taxa(u"TxServ_Cheq");
    c.TxServ_Dupli = l.taxa(u"TxServ_Dupli");
    c.fOpfi_Deb = l.texto(u"fOpfi_Deb");
    c.Opfi_Deb = l.texto(u"Opfi_Deb");
    c.cCTA_Deb = l.texto(u"cCTA_Deb");
    c.fOpfi_Cred = l.texto(u"fOpfi_Cred");
    c.Opfi_Cred = l.texto(u"Opfi_Cred");
    c.cCTA_Cred = l.texto(u"cCTA_Cred");
    return c;
}

// Fills the display in stages and returns as soon as the next stage has nothing to go on. No
// account leaves every field empty; an account without a kind shows only its debit and credit
// accounts; a kind outside the table adds its own number but no figures.
ExibicaoConta exibirConta(const std::optional<ContaCambio> &conta, const QString &especieTitulo)
{
    ExibicaoConta e;
    if (!conta)
        return e;
    e.Opfi_Deb = conta->Opfi_Deb;
    e.fOpfi_Deb = conta->fOpfi_Deb;
    e.cCTA_Deb = conta->cCTA_Deb;
    e.Opfi_Cred = conta->Opfi_Cred;
    e.fOpfi_Cred = conta->fOpfi_Cred;
    e.cCTA_Cred = conta->cCTA_Cred;
    if (!conta->IDtLMTJRSERV)
        return e;
    const qint64 tipo = *conta->IDtLMTJRSERV;
    e.IDtLMTJRSERV = QString::number(tipo);
    // Which of limits, interest rate and service rate follow the title kind.
    struct Regra {
        bool limites, juros, servico;
    };
    // Indexed by tipo - 1, with the flags in the order limits, interest, service. Kind 6 reads
    // entry 5, {false, true, true}: for a cheque the limits are the general ones, while both rates
    // are the cheque's.
    static constexpr Regra kRegras[] = {
        {false, false, false}, {false, true, false}, {true, false, false}, {true, true, false},
        {false, false, true},  {false, true, true},  {true, false, true},  {false, false, true},
    };
    // Keeps the index below inside the eight entries. The kind's number and the accounts are
    // already in e, so they are still shown.
    if (tipo < 1 || tipo > 8)
        return e;
    const Regra &r = kRegras[tipo - 1];
    const bool cheque = especieTitulo == u"CHEQUE", dupli = especieTitulo == u"DUPLICATA";
    // Any title kind other than CHEQUE or DUPLICATA, such as TITULO, gets the general value even
    // when the flag is set. The choice does not look at whether the value exists: a missing cheque
    // limit shows as zero and does not fall back to the general one. The three values must have
    // one type, because the return type is deduced from all the returns.
    auto escolher = [cheque, dupli](bool porTitulo, auto geral, auto doCheque, auto daDupli) {
        if (porTitulo && cheque)
            return doCheque;
        if (porTitulo && dupli)
            return daDupli;
        return geral;
    };
    e.limite = dinheiroOuZero(escolher(r.limites, conta->limite, conta->limiteCheq, conta->limiteDupli));
    e.usado = dinheiroOuZero(escolher(r.limites, conta->usado, conta->usadoCheq, conta->usadoDupli));
    e.disponivel = dinheiroOuZero(escolher(r.limites, conta->dispo, conta->dispoCheq, conta->dispoDupli));
    // Interest has eight decimals under kind 1 and two under the other kinds; the service rate has
    // two in every case.
    e.taxaJuros = taxa(escolher(r.juros, conta->TxJr, conta->TxJr_Cheq, conta->TxJr_Dupli), tipo == 1 ? 8 : 2);
    e.taxaServico = taxa(escolher(r.servico, conta->TxServ, conta->TxServ_Cheq, conta->TxServ_Dupli), 2);
    return e;
}

QString aliquotaIOF()
{
    // Written with textoSimples and not with a fixed number of decimals, unlike the account's
    // rates.
    return texto::Decimal::de(db::OBTER_CONFIGURACAO_GERAL_TAXA(QStringLiteral("confarv_aliquotas_federais"),
                                                               QStringLiteral("pIOF")))
        .textoSimples();
}

// ---- Title search ----------------------------------------------------------------------------------

namespace {

// Both statements of the search take their note filters from here, so the note that orders a title
// and the note shown on its row are chosen by the same number, date and model.
ui::NotaDaBusca notaDaBusca(const duplifat::FiltroDetalhe &f)
{
    return {f.nrNota, f.dataNota, f.modeloNota};
}

} // namespace

db::Consulta consultaTitulos(const FiltroTitulos &f)
{
    // Works on a copy, so the caller's filter keeps its own side while the search is held to
    // receivables.
    duplifat::FiltroDetalhe filtro = f.filtro;
    filtro.lado = duplifat::Lado::Receber;
    // Only the key and what the order needs: the listed columns are read for the
    // titles kept, not for every open title. The note ordered by is the one the
    // row shows: the lowest of those the note filters accept.
    db::Consulta q(QStringLiteral("SELECT A1.NR_FATURA"));
    // The note number is worked out per title only when the list is ordered by it. Sorting on IS
    // NULL first puts notes without a number last, so a numbered note is taken when there is one.
    // The order is matched by its literal text, which must stay equal to the option's.
    if (filtro.ordem == u"Nr da NF Fatura")
        q.add(QStringLiteral(", (SELECT N.NR_NFFat FROM fin_receita_nffatura N WHERE N.NR_RECEITA = A.NR_RECEITA"))
            .add(ui::condicoesNotaDaBusca(notaDaBusca(filtro), QStringLiteral("N")))
            .add(QStringLiteral("ORDER BY N.NR_NFFat IS NULL, N.NR_NFFat LIMIT 1) AS NR_NFFat"));
    q.add(QStringLiteral("FROM fin_receita_fatura A1 LEFT JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA"));
    // P exists in the statement only under this test, so the name P.DT_PAGO passed below resolves
    // only then. Joining on the highest live settlement number gives at most one settlement per
    // title; a plain join would repeat a title once for each of its settlements.
    if (filtro.janela == paineis::Janela::Tudo && filtro.data && filtro.data->coluna == duplifat::ColunaData::Pagamento)
        q.add(QStringLiteral("LEFT JOIN fin_receita_fatura_baixa P ON P.NR_FATURA_BAIXA = (SELECT MAX(P0.NR_FATURA_BAIXA) "
                             "FROM fin_receita_fatura_baixa P0 WHERE P0.NR_FATURA = A1.NR_FATURA AND P0.SIT_REG = 'E')"));
    duplifat::condicoesDetalhe(q, filtro, QStringLiteral("P.DT_PAGO"));
    // Starts with AND, so it relies on condicoesDetalhe having opened the WHERE clause just
    // before.
    q.add(QStringLiteral("AND A1.SIT_REG = 'E'"));
    // A title already traded in a live operation, or staged in this one, is not offered again.
    q.add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM fin_cambio_bordero CB JOIN fin_cambio CA "
                         "ON CA.nCAMBIO = CB.nCAMBIO WHERE CB.NR_FATURA = A1.NR_FATURA AND CB.SIT_REG = 'E' "
                         "AND CA.SIT_REG = 'E')"));
    // Without a work number there is no staged bordero to compare with, and the test is left out.
    // Titles staged under another work number are still listed.
    if (f.troca)
        q.add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM zxtemp_cambio_bordero ZB WHERE ZB.NR_FATURA = "
                             "A1.NR_FATURA AND ZB.nTroca = ? AND ZB.SIT_REG = 'E')"),
              {static_cast<long long>(*f.troca)});
    ui::ordenarGridLancamentos(q, kCredito, filtro.ordem);
    // Asks for 5001 keys, one past the limit, so that buscarTitulos can tell a full list from a
    // cut one without a separate count.
    q.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_TITULOS + 1));
    return q;
}

db::Consulta consultaLinhasTitulos(const std::vector<qint64> &faturas, const QString &ordem, const QString &cms,
                                   const ui::NotaDaBusca &nota)
{
    db::Consulta q = ui::selecaoGridLancamentos(kCredito, ui::OrigemPagamento::UltimaBaixa, cms,
                                                ui::Ligacoes::Resumidas, nota);
    // One placeholder per key, with the values pushed in the same loop so the two stay in step:
    // three keys give IN (?,?,?) and three bound values. An empty list would give IN (), so the
    // caller has to rule that out first, as buscarTitulos does.
    QStringList marcas;
    db::Parametros valores;
    marcas.reserve(static_cast<qsizetype>(faturas.size()));
    for (qint64 nr : faturas) {
        marcas << QStringLiteral("?");
        valores.push_back(static_cast<long long>(nr));
    }
    q.add(QStringLiteral("WHERE A1.NR_FATURA IN (") + marcas.join(u',') + u')', valores);
    // IN does not keep the order of its list, so the order used to pick the keys has to be applied
    // again here.
    ui::ordenarGridLancamentos(q, kCredito, ordem);
    return q;
}

// Runs both statements on one connection, then reworks the grid's cells for this list. Row i of
// t.linhas, row i of r and entry i of t.notas must describe the same title, because the loop pairs
// them by index alone.
ResultadoTitulos buscarTitulos(const FiltroTitulos &f)
{
    ResultadoTitulos t;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<qint64> faturas;
    for (const db::Linha &l : c.consultar(consultaTitulos(f)))
        faturas.push_back(l.inteiro(u"NR_FATURA"));
    // Returning here spares the second statement, which cannot be built from an empty list; the
    // result keeps a zero total and haMais false.
    if (faturas.empty())
        return t;
    const db::Resultado r = c.consultar(consultaLinhasTitulos(faturas, f.filtro.ordem, f.filtro.cms, notaDaBusca(f.filtro)));
    c.fechar();
    // The row past the limit goes along: the grid tells the user and leaves it out.
    t.linhas = ui::linhasGridLancamentos(kCredito, QStringLiteral("NORMAL"), r, LIMITE_TITULOS + 1);
    // Taken from the number of keys: 5000 keys give false, 5001 give true.
    t.haMais = faturas.size() > static_cast<size_t>(LIMITE_TITULOS);
    t.notas.reserve(t.linhas.size());
    for (size_t i = 0; i < t.linhas.size(); ++i) {
        // Laid out under "SEL": the mark first, the instalment number in column 2.
        QStringList &cel = t.linhas[i];
        // The instalment has to be copied out before its own cell is cleared for the mark.
        cel[ui::ColunaParcela::TIPO_RAZAO] = cel[ui::ColunaParcela::FATURA];
        cel[ui::ColunaParcela::FATURA].clear();
        // The note's number alone, in nine digits: the panels' lists name its model
        // beside it, this one does not.
        const db::Campo &nota = r[static_cast<int>(i)].campo(u"NR_NFFat");
        cel[ui::ColunaParcela::NOTA_FISCAL] = nota ? ui::formato::numeroNoveDigitos(*nota) : QString();
        // Keeps the note as a number beside its formatted cell, and pushes an entry even when
        // there is no note, so the indexes stay aligned with the rows.
        t.notas.push_back(nota ? db::chaveNumerica(*nota) : std::nullopt);
        // With 5001 rows the last one is left out of the sum. A title without an amount adds zero.
        if (i < static_cast<size_t>(LIMITE_TITULOS))
            t.total += r[static_cast<int>(i)].dinheiro(u"vFATURA").value_or(texto::Dinheiro());
    }
    return t;
}

std::optional<qint64> ordemDoCliente(const QString &occ, std::optional<qint64> tipoOrdem,
                                     const paineis::ParteFiltro &parte)
{
    // The conditions are added in the order of their bound values, so each value meets its own
    // placeholder.
    db::Consulta q(QStringLiteral("SELECT NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND OCC = ?"), {occ});
    if (tipoOrdem)
        q.add(QStringLiteral("AND IDtOCC = ?"), {static_cast<long long>(*tipoOrdem)});
    // The party as the title search takes it: a head office with its branches names
    // the orders of each, as their titles are listed.
    if (parte.crs && parte.matrizEFiliais)
        q.add(QStringLiteral("AND (CRS = ? OR CMZ = ?)"), {*parte.crs, *parte.crs});
    else if (parte.crs)
        q.add(QStringLiteral("AND CRS = ?"), {*parte.crs});
    // When several orders carry the same text, the lowest number wins, so the same inputs give the
    // same order each time.
    q.add(QStringLiteral("ORDER BY NR_OCC LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira().numero(u"NR_OCC");
}

// Checks in a fixed order: blank period boxes first, then whether the inputs make dates, and only
// then whether the period runs forwards, since comparing the two ends makes sense only once both
// are dates.
std::optional<QString> checarDatasBusca(const texto::EntradasFiltroData &e)
{
    const QString corrija = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");
    if (e.tipo == u"PERIODO") {
        // The comparison is with the untouched mask. Two untouched boxes mean no date filter and
        // pass; one alone, such as a start without an end, is turned down.
        const bool semInicio = e.inicio == u"__/__/____", semFim = e.fim == u"__/__/____";
        if (semInicio && semFim)
            return std::nullopt;
        if (semInicio || semFim)
            return corrija;
    }
    // The statement's own builder tells whether the inputs make a date.
    db::Consulta rascunho;
    // The draft statement is thrown away and only the verdict is used, so this check and the
    // search cannot disagree on what counts as a date.
    if (db::MONTAR_FILTRO_DATA(rascunho, QStringLiteral("D"), e, paineis::hoje()) == texto::FiltroData::Recusado)
        return corrija;
    if (e.tipo == u"PERIODO") {
        const texto::Checagem ordem = texto::checarPeriodo(e.inicio, e.fim);
        if (!ordem)
            return ordem.mensagem;
    }
    return std::nullopt;
}

// ---- Stored operation --------------------------------------------------------------------------

std::optional<db::Linha> lerOperacao(qint64 nCambio)
{
    // The names come through left joins, so an operation whose user, currency or status row is
    // missing is still returned, with nulls in those columns. SIT_REG is tested on the operation
    // alone: a joined row gives its name whatever its own state.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral(
            "SELECT A.IDtCambio, A.nTroca, A.CRS, A.DT_OPER, A.vFACE, A.TxJr, A.IDtTxJuros, A.TxJr_Oper, "
            "A.vTotJr_Oper, A.vCompra, A.vTarifa, A.vADValor, A.TxServ, A.vDespServ, A.vOutros, A.vImposto, "
            "A.pIOF, A.vIOF, A.pISS, A.vISS, A.vTotDescOper, A.pDescOper, A.vLimiteCredito, "
            "A.vLimiteCredito_Utilizado, A.vLimiteCredito_Disponivel, A.vFaturizacao, A.vLIQUIDO_Oper, A.vAcerto, "
            "A.vLIQUIDO, A.NR_RECEITA, A.NR_DESPESA, A.QTDE_TITULOS, A.Prz_MEDIO, A.FLOAT_MEDIO, A.FLOAT_FACE, "
            "A.FLOAT_COMP, A.cMO, A.CFMO, A.CCSP, A.Juros_Medio, A.MAIOR_VCTO, A.MENOR_VCTO, A.CUS, A.DT_EM, "
            "A.HR_EM, A.SPS, B.Razao_social, C.vAcerto_Credito, C.vAcerto_DeBito, D.TIPO_CAMBIO, E.NOME_CCSP, "
            "M.Moeda_ORIGINAL, U.NOME, Z.STATUS FROM fin_cambio AS A "
            "LEFT JOIN sis_rs_factoryng AS B ON B.cRS = A.cRS "
            "LEFT JOIN fin_cambio_acerto AS C ON C.nCambio = A.nCambio "
            "LEFT JOIN fin_cambio_idtipo AS D ON D.IDtCambio = A.IDtCambio "
            "LEFT JOIN adm_estatistica AS E ON E.ccsp = A.CCSP "
            "LEFT JOIN fin_moeda AS M ON M.cMO = A.cMO "
            "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
            "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.nCAMBIO = ? LIMIT 1"),
        {static_cast<long long>(nCambio)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace arv::lancamentos::cambio

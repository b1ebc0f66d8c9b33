/*
 * Reads what the posting screen offers for choice or shows: lists of text and key, names behind a
 * key, accounts, parties, and a stored revenue or expense. The list queries go through ler, which
 * runs them on ARVENTIS and turns the first two columns into Item pairs. A key from one list
 * serves as the argument of a later read, as tOPFI does for formasDoTipo. The statements written
 * here are all SELECTs. A single record that is not found comes back as nullopt or an empty
 * string.
 */
#include "finance/postings/posting/lancamento_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/consultas_ordens.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cartoes_dados.h"

#include <algorithm>

namespace arv::lancamentos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Two columns (shown text, key) of a read, NULL texts left out.
Itens itensDe(const db::Resultado &r)
{
    Itens itens;
    itens.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        if (!l.campo(0))
            continue;
        // A null key is kept as an empty string, so the text still appears in the list.
        itens.push_back({*l.campo(0), l.campo(1).value_or(QString())});
    }
    return itens;
}

// Columns are taken by position, so a query passed here has to select the text first and the key
// second; the other way round the list would show the keys.
Itens ler(const QString &sql, const db::Parametros &valores = {})
{
    return itensDe(db::lerEm(kArventis, sql, valores));
}

QString juntar(const db::Campo &a)
{
    return a.value_or(QString());
}

} // namespace

// The test reads r.valor because itens has already been moved from. A list with entries goes out
// without a notice.
db::ComAviso<Itens> comAvisoSeVazia(Itens itens)
{
    db::ComAviso<Itens> r{std::move(itens), std::nullopt};
    if (r.valor.empty())
        r.aviso = db::avisoNaoLocalizado();
    return r;
}

Itens moedas()
{
    return ler(QStringLiteral("SELECT MOEDA_ORIGINAL, cMO FROM fin_moeda WHERE SIT_REG = 'E' ORDER BY MOEDA_ORIGINAL"));
}

// The keys listed here are those that nomeTipoLancamento turns back into names. A side that is
// neither gives an empty list without a read.
Itens tiposDoLado(LadoLancamento lado)
{
    if (lado == LadoLancamento::Despesa)
        return ler(QStringLiteral("SELECT TIPO_DESPESA, IDtDESPESA FROM fin_despesa_idtipo WHERE SIT_REG = 'E' "
                                  "ORDER BY TIPO_DESPESA"));
    if (lado == LadoLancamento::Receita)
        return ler(QStringLiteral("SELECT TIPO_RECEITA, IDtRECEITA FROM fin_receita_idtipo WHERE SIT_REG = 'E' "
                                  "ORDER BY TIPO_RECEITA"));
    return {};
}

// colunaFlag names the column that must hold 'S' for a type to be offered. A column name cannot be
// bound, so it goes through exigirIdentificador before it is joined into the SQL.
db::ComAviso<Itens> tiposPagamentoDoLado(const QString &colunaFlag)
{
    const QString coluna = db::exigirIdentificador(colunaFlag);
    return comAvisoSeVazia(ler(QStringLiteral("SELECT TIPO_OPFI, tOPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' AND ")
                               + coluna + QStringLiteral(" = 'S' ORDER BY TIPO_OPFI")));
}

// Unlike tiposPagamentoDoLado, this filters on SPS = 760 instead of SIT_REG, binds the marker as a
// value and gives no notice when empty.
Itens tiposPagamentoDoMarcador(const QString &opsel)
{
    return ler(QStringLiteral("SELECT TIPO_OPFI, tOPFI FROM FINZTR_OPFI_TIPO WHERE OPSEL = ? AND SPS = 760 "
                              "ORDER BY TIPO_OPFI"),
               {opsel});
}

Itens formasDoTipo(qint32 tOpfi)
{
    return ler(QStringLiteral("SELECT FORMA_OPFI, fOPFI FROM FINZTR_OPFI_FORMA WHERE SIT_REG = 'E' AND tOPFI = ? "
                              "ORDER BY FORMA_OPFI"),
               {tOpfi});
}

// The flags add up: two columns give two AND conditions, and an operation must hold 'S' in both.
// An empty list leaves just the SPS = 760 condition.
Itens operacoesComFlags(const QStringList &colunasFlag)
{
    QString sql = QStringLiteral("SELECT OPERACAO_FINANCEIRA, OPFI FROM FINZTR_OPFI WHERE SPS = 760");
    for (const QString &c : colunasFlag)
        sql += QStringLiteral(" AND ") + db::exigirIdentificador(c) + QStringLiteral(" = 'S'");
    return ler(sql + QStringLiteral(" ORDER BY OPERACAO_FINANCEIRA"));
}

// Looks up the key of each name with one read per name and ignores the key that came with it. A
// name with no match stays in with an empty key, so the result has the size and order of nomes.
Itens operacoesDeNomes(const Itens &nomes)
{
    Itens r;
    r.reserve(nomes.size());
    for (const Item &i : nomes) {
        // SIT_REG = 'E' DESC puts live rows first, then the lowest OPFI wins. With OPFI 3 deleted
        // and 7 and 9 live under one name, 7 is taken; if all were deleted, 3 would be.
        const db::Resultado l = db::lerEm(
            kArventis,
            QStringLiteral("SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ? ORDER BY SIT_REG = 'E' DESC, "
                           "OPFI LIMIT 1"),
            {i.texto});
        r.push_back({i.texto, l.vazio() ? QString() : l.primeira().texto(u"OPFI")});
    }
    return r;
}

Itens prazosDaContagem(qint32 tpar)
{
    return ler(QStringLiteral("SELECT PRAZO_OPFI, pOpfi FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E' AND Tpar = ? "
                              "ORDER BY PRAZO_OPFI"),
               {tpar});
}

// The key, CCSP, is what classificacaoEstatistica takes.
Itens estatisticasDoPasso(qint32 pse)
{
    return ler(QStringLiteral("SELECT NOME_CCSP, CCSP FROM ADM_ESTATISTICA WHERE SIT_REG = 'E' AND PSE = ? "
                              "ORDER BY NOME_CCSP"),
               {pse});
}

// The key, IDmDF, is what nomeModeloFiscal and codigoModeloFiscal look up.
Itens modelosFiscaisDoPasso(qint32 pse)
{
    return ler(QStringLiteral("SELECT MODELO_FISCAL, IDmDF FROM FISCALZTR_MODELODOCFISCAL WHERE SIT_REG = 'E' AND "
                              "PSE = ? ORDER BY MODELO_FISCAL"),
               {pse});
}

Itens naturezasServico()
{
    return ler(QStringLiteral("SELECT NOME_NATUREZAOP, cNATUREZAOP FROM fiscalztr_naturezaopserv WHERE SIT_REG = 'E' "
                              "ORDER BY NOME_NATUREZAOP"));
}

Itens modelosNotaFatura()
{
    return ler(QStringLiteral("SELECT MODELO_NFFATURA, mDFat FROM fiscalztr_modelodocfiscal_fatura WHERE SIT_REG = 'E' "
                              "ORDER BY MODELO_NFFATURA"));
}

db::ComAviso<Itens> tiposRazaoDoLado(const QString &colunaFlag)
{
    const QString coluna = db::exigirIdentificador(colunaFlag);
    return comAvisoSeVazia(ler(QStringLiteral("SELECT TIPO_RS, IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND ")
                               + coluna + QStringLiteral(" = 'S' ORDER BY TIPO_RS")));
}

// Turns the parties of db::partesDoTipo into pairs with CRS as the key. Their notice is passed on
// as received, not made anew by comAvisoSeVazia.
db::ComAviso<Itens> razoesDoTipo(const QString &tipoRs)
{
    const db::ComAviso<std::vector<db::ItemParte>> partes = db::partesDoTipo(tipoRs);
    db::ComAviso<Itens> r{{}, partes.aviso};
    for (const db::ItemParte &p : partes.valor)
        r.valor.push_back({p.nome, QString::number(p.CRS)});
    return r;
}

Itens administradorasCartao()
{
    Itens r;
    for (const db::Linha &l : cadastros::pesquisarAdministradoras(QString(), texto::Casamento::QualquerParte))
        r.push_back({l.texto(u"ADMINISTRADORA"), l.texto(u"cAdmC")});
    // QString's operator< compares character codes, so capitals come before lowercase (Zeta before
    // alfa) and accented letters after plain ones.
    std::sort(r.begin(), r.end(), [](const Item &a, const Item &b) { return a.texto < b.texto; });
    return r;
}

Itens contasBancarias(qint32 sps)
{
    db::Consulta q(QStringLiteral("SELECT NOME_CONTA, cCTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDTCTA = 1"));
    // 0 stands for no filter by SPS.
    if (sps != 0)
        q.add(QStringLiteral("AND SPS = ?"), {sps});
    // Added last because ORDER BY must follow the conditions. cCTA settles the order of accounts
    // with the same name.
    q.add(QStringLiteral("ORDER BY NOME_CONTA, cCTA"));
    return ler(q.sql(), q.parametros());
}

// Reads the same column pairs as tiposDoLado in the other direction: key in, name out.
QString nomeTipoLancamento(LadoLancamento lado, const QString &idTipo)
{
    if (lado == LadoLancamento::Despesa)
        return db::OBTER_CAMPO(idTipo, QStringLiteral("fin_despesa_idtipo"), QStringLiteral("IDtDESPESA"),
                               QStringLiteral("TIPO_DESPESA"));
    if (lado == LadoLancamento::Receita)
        return db::OBTER_CAMPO(idTipo, QStringLiteral("fin_receita_idtipo"), QStringLiteral("IDtRECEITA"),
                               QStringLiteral("TIPO_RECEITA"));
    return QString();
}

QString nomeModeloFiscal(const QString &idmdf)
{
    return db::OBTER_CAMPO(idmdf, QStringLiteral("fiscalztr_modelodocfiscal"), QStringLiteral("IDmDF"),
                           QStringLiteral("MODELO_FISCAL"));
}

QString codigoModeloFiscal(const QString &idmdf)
{
    return db::OBTER_CAMPO(idmdf, QStringLiteral("fiscalztr_modelodocfiscal"), QStringLiteral("IDmDF"),
                           QStringLiteral("mDF"));
}

std::optional<int> diasDaForma(const QString &forma)
{
    const db::Campo dias = db::OBTER_DIAS_PRAZO(forma);
    // nullopt tells a form with no recorded days from one whose days are 0.
    if (!dias || dias->isEmpty())
        return std::nullopt;
    return static_cast<int>(db::inteiroArredondado(dias));
}

// The expense chain starts at AE.TPD and the revenue chain at AE.cCR; the other codes and names,
// the cost centre included, hang on that first record. With LEFT JOIN a statistic that lacks it
// still comes back, with those fields null. nullopt means an unknown side or no live statistic.
std::optional<Classificacao> classificacaoEstatistica(qint32 ccsp, LadoLancamento lado)
{
    QString sql;
    if (lado == LadoLancamento::Despesa)
        sql = QStringLiteral(
            "SELECT AE.NOME_CCSP, D.TPD, D.NOME_DESPCOD, D1.cGD, D1.NOME_GASTO, D2.GRD, D2.GRUPO_DESPESA, "
            "D3.IDtDESPESA, D3.TIPO_DESPESA, C.CCC, C.CENTRO_CUSTO FROM adm_estatistica AS AE "
            "LEFT JOIN adm_estatistica_despesa_despcod AS D ON D.TPD = AE.TPD "
            "LEFT JOIN finztr_despesa_gasto AS D1 ON D1.cGD = D.cGD "
            "LEFT JOIN finztr_despesa_grd AS D2 ON D2.GRD = D.GRD "
            "LEFT JOIN fin_despesa_idtipo AS D3 ON D3.IDtDESPESA = D.IDtDESPESA "
            "LEFT JOIN adm_estatistica_centrocusto AS C ON C.CCC = D.CCC ");
    else if (lado == LadoLancamento::Receita)
        sql = QStringLiteral(
            "SELECT AE.NOME_CCSP, R.cCR, R.NOME_RECCOD, R1.CAR, R1.NOME_ARRECADACAO, R2.IDtRECEITA, R2.TIPO_RECEITA, "
            "C.CCC, C.CENTRO_CUSTO FROM adm_estatistica AS AE "
            "LEFT JOIN adm_estatistica_receita_reccod AS R ON R.cCR = AE.cCR "
            "LEFT JOIN adm_estatistica_receita_arrecadacao AS R1 ON R1.CAR = R.CAR "
            "LEFT JOIN fin_receita_idtipo AS R2 ON R2.IDtRECEITA = R.IDtRECEITA "
            "LEFT JOIN adm_estatistica_centrocusto AS C ON C.CCC = R.CCC ");
    else
        return std::nullopt;
    const db::Resultado r =
        db::lerEm(kArventis, sql + QStringLiteral("WHERE AE.SIT_REG = 'E' AND AE.CCSP = ? LIMIT 1"), {ccsp});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // The two queries select different columns, so tem is asked first: after an expense read, cCR,
    // CAR and the other revenue fields stay null, and after a revenue read TPD, cGD and GRD do.
    auto campo = [&l](const char16_t *nome) { return l.tem(nome) ? l.campo(nome) : db::Campo(); };
    Classificacao c;
    c.CCC = campo(u"CCC");
    c.CENTRO_CUSTO = campo(u"CENTRO_CUSTO");
    c.TPD = campo(u"TPD");
    c.NOME_DESPCOD = campo(u"NOME_DESPCOD");
    c.cGD = campo(u"cGD");
    c.NOME_GASTO = campo(u"NOME_GASTO");
    c.GRD = campo(u"GRD");
    c.GRUPO_DESPESA = campo(u"GRUPO_DESPESA");
    c.IDtDESPESA = campo(u"IDtDESPESA");
    c.TIPO_DESPESA = campo(u"TIPO_DESPESA");
    c.cCR = campo(u"cCR");
    c.NOME_RECCOD = campo(u"NOME_RECCOD");
    c.CAR = campo(u"CAR");
    c.NOME_ARRECADACAO = campo(u"NOME_ARRECADACAO");
    c.IDtRECEITA = campo(u"IDtRECEITA");
    c.TIPO_RECEITA = campo(u"TIPO_RECEITA");
    return c;
}

// Builds the statement without running it; contasGrade does that. The bank is reached through cBCO
// and then NR_BCO by LEFT JOIN, so an account with no bank record is still listed.
db::Consulta consultaContasGrade(const QString &texto, texto::Casamento posicao, bool fisica)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.cCTA, A.NOME_CONTA, R.RAZAO_SOCIAL AS NOME_TITULAR, D.AGENCIA, E.FANTASIA_BANCO FROM fin_conta AS A "
        "LEFT JOIN FIN_CONTA_CTACC_BANCARIA AS C ON C.cCTA = A.cCTA "
        "LEFT JOIN sis_rs_instituicao_financeira AS D ON D.cRS = C.cBCO "
        "LEFT JOIN FINZTR_BANCO_CENTRAL AS E ON E.NR_BCO = D.NR_BCO"));
    // Either table takes the alias R, which lets the SELECT above name R.RAZAO_SOCIAL in both
    // cases. The join has to be added before the WHERE.
    q.add(fisica ? QStringLiteral("LEFT JOIN SIS_RS_SOCIO AS R ON R.cRS = A.cRS")
                 : QStringLiteral("LEFT JOIN SIS_RS_EMPRESA AS R ON R.cRS = A.cRS"));
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A.NOME_CONTA LIKE ?"), {db::padraoLike(texto, posicao)});
    q.add(QStringLiteral("ORDER BY A.NOME_CONTA, A.cCTA"));
    return q;
}

std::vector<QStringList> contasGrade(const QString &texto, texto::Casamento posicao, bool fisica)
{
    const db::Consulta q = consultaContasGrade(texto, posicao, fisica);
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"cCTA"), l.texto(u"NOME_CONTA"), l.texto(u"NOME_TITULAR"), l.texto(u"AGENCIA"),
                          l.texto(u"FANTASIA_BANCO")});
    return linhas;
}

std::optional<ContaComoParte> contaComoParte(qint32 cCTA)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT A.cCTA, A.NOME_CONTA, A.DV_CTA, D.AGENCIA, E.FANTASIA_BANCO, D.cRS FROM fin_conta AS A "
                       "LEFT JOIN FIN_CONTA_CTACC_BANCARIA AS C ON C.cCTA = A.cCTA "
                       "LEFT JOIN sis_rs_instituicao_financeira AS D ON D.cRS = C.cBCO "
                       "LEFT JOIN FINZTR_BANCO_CENTRAL AS E ON E.NR_BCO = D.NR_BCO "
                       "WHERE A.SIT_REG = 'E' AND A.cCTA = ? LIMIT 1"),
        {cCTA});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaComoParte c;
    c.cCTA = l.texto(u"cCTA");
    // With bank BANCO A, agency 0001, account 12345 and digit 6 this reads "BANCO .:BANCO A -
    // Agencia .:0001 Conta .: 12345-6".
    c.razaoSocial = QStringLiteral("BANCO .:") + l.texto(u"FANTASIA_BANCO") + QStringLiteral(" - Agencia .:")
        + l.texto(u"AGENCIA") + QStringLiteral(" Conta .: ") + l.texto(u"NOME_CONTA") + QLatin1Char('-')
        + l.texto(u"DV_CTA");
    // The CRS of the bank's record, reached through cBCO, not that of the account's holder
    // (A.cRS).
    c.crsBanco = l.texto(u"cRS");
    return c;
}

// The type decides which table is read, and a type with no table gives nullopt before any read. A
// party that is not found, is not live or has IDcRS 4 gives nullopt too.
std::optional<ParteEscolhida> parteDoTipo(qint32 idtRS, qint32 crs)
{
    const QString tabela = db::tabelaDoTipoRS(idtRS);
    if (tabela.isEmpty())
        return std::nullopt;
    // The same flag guards the SELECT and the read of CMZ below, so the column is read only when
    // it was selected; for other types p.CMZ keeps its default.
    const bool comMatriz = idtRS == 1 || idtRS == 4;
    // The IS NULL test is needed because NULL <> 4 is not true in SQL; without it a party with no
    // IDcRS would be left out.
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT ") + (comMatriz ? QStringLiteral("CMZ, ") : QString())
            + QStringLiteral("RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM ") + tabela
            // A party deleted since the list was read is no longer there to choose.
            + QStringLiteral(" WHERE CRS = ? AND SIT_REG = 'E' AND (IDcRS IS NULL OR IDcRS <> 4) LIMIT 1"),
        {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteEscolhida p;
    p.CRS = l.texto(u"CRS");
    p.IDtRS = l.texto(u"IDtRS");
    p.IDcRS = l.texto(u"IDcRS");
    p.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    if (comMatriz)
        p.CMZ = juntar(l.campo(u"CMZ"));
    return p;
}

db::Verificacao OBTER_IDERS(qint32 idtRS, qint32 crs, qint32 pse)
{
    // The shared species check: a provider whose species is not recorded passes,
    // as it does everywhere else the check runs.
    return db::CONSISTIR_ESPECIE_PSPUBLICO(idtRS, crs, pse);
}

// Pass NrReceita or NrFatura, the two searches that put numero into the query. A1 leads the joins,
// yet the condition on A.SIT_REG also drops an invoice with no revenue record, since a null is not
// equal to 'E'.
std::optional<db::Linha> receitaGravada(BuscaGravada busca, qint64 numero)
{
    db::Consulta q(QStringLiteral(
        "SELECT A1.NR_FATURA, A1.NR_RECEITA, A1.NR_PAR, A1.DT_VCTO, A1.cMO, A1.CFMO, A1.vFATURA, A1.fOPFI, A1.OPFI, "
        "A1.CUS, A1.DT_EM, A1.HR_EM, A1.SPS, A.IDtReceita, A.CCSP, A.DT_LCTO, A.IDtRS, A.cRS, A.nAEF, A.Tpar, "
        "A.pOpfi, A.vRECEITA, A.DOCUMENTO, A.CTRLE, A.NR_CTRLE, A2.nLrec, A5.TIPO_RECEITA, M.MOEDA_ORIGINAL, "
        "B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.tOPFI, B2.TIPO_OPFI, AE.NOME_CCSP, D.cCR, D.NOME_RECCOD, "
        "G.CAR, G.NOME_ARRECADACAO, U.NOME, TR.TIPO_RS, ")
        + db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"), {1, 2, 3, 7, 8, 9, 10, 11})
        + QStringLiteral(" AS RAZAO_SOCIAL "
        "FROM fin_receita_fatura A1 "
        "LEFT JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
        "LEFT JOIN fin_receita_arqlancamento A2 ON A2.nLRec = A.nLRec "
        "LEFT JOIN fin_receita_idtipo A5 ON A5.IDtReceita = A.IDtReceita "
        "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
        "LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
        "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
        "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
        "LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP "
        "LEFT JOIN adm_estatistica_receita_reccod D ON D.cCR = AE.cCR "
        "LEFT JOIN adm_estatistica_receita_arrecadacao G ON G.CAR = D.CAR "
        "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
        "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS "
        "WHERE A.SIT_REG = 'E'"));
    if (busca == BuscaGravada::NrReceita)
        q.add(QStringLiteral("AND A.NR_RECEITA = ?"), {numero});
    else if (busca == BuscaGravada::NrFatura)
        q.add(QStringLiteral("AND A1.NR_FATURA = ?"), {numero});
    // A revenue can have several invoices and the lowest number is taken: with 501, 502 and 503,
    // the row is that of 501.
    q.add(QStringLiteral("ORDER BY A1.NR_FATURA LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The expense counterpart of receitaGravada, for NrDespesa or NrDuplicata. Expense columns are
// given revenue names (vDESPESA AS vRECEITA, DT_DESPESA AS DT_LCTO, nLDesp AS nLrec), so one set
// of names reads both rows. Not everything matches: vDUPLICATA and NR_DUPLICATA keep their own
// names, and cCR and CAR are not selected.
std::optional<db::Linha> despesaGravada(BuscaGravada busca, qint64 numero)
{
    // The party's name from the register of its type.
    db::Consulta q(QStringLiteral(
        "SELECT A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_VCTO, A1.cMO, A1.CFMO, A1.vDUPLICATA, A1.fOPFI, "
        "A1.OPFI, A1.SPS, A.CUS, A.DT_EM, A.HR_EM, A.IDtDespesa AS IDtReceita, A.CCSP, A.DT_DESPESA AS DT_LCTO, A.IDtRS, "
        "A.cRS, A.nAEF, A.TPAR AS Tpar, A.pOpfi, A.vDESPESA AS vRECEITA, A.DOCUMENTO, A.CTRLE, A.NR_CTRLE, "
        "A.nLDesp AS nLrec, T.TIPO_DESPESA AS TIPO_RECEITA, M.MOEDA_ORIGINAL, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, "
        "B2.tOPFI, B2.TIPO_OPFI, AE.NOME_CCSP, U.NOME, TR.TIPO_RS, ")
        + db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.cRS"),
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100})
        + QStringLiteral(" AS RAZAO_SOCIAL "
        "FROM fin_despesa_duplicata A1 "
        "LEFT JOIN fin_despesa A ON A.NR_DESPESA = A1.NR_DESPESA "
        "LEFT JOIN FIN_DESPESA_IDtIPO T ON T.IDtDespesa = A.IDtDespesa "
        "LEFT JOIN fin_moeda M ON M.cMO = A1.cMO "
        "LEFT JOIN finztr_opfi B ON B.OPFI = A1.OPFI "
        "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = A1.fOPFI "
        "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
        "LEFT JOIN adm_estatistica AE ON AE.CCSP = A.CCSP "
        "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
        "LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS "
        "WHERE A.SIT_REG = 'E'"));
    if (busca == BuscaGravada::NrDespesa)
        q.add(QStringLiteral("AND A.NR_DESPESA = ?"), {numero});
    else if (busca == BuscaGravada::NrDuplicata)
        q.add(QStringLiteral("AND A1.NR_DUPLICATA = ?"), {numero});
    q.add(QStringLiteral("ORDER BY A1.NR_DUPLICATA LIMIT 1"));
    const db::Resultado r = db::lerEm(kArventis, q.sql(), q.parametros());
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

QString nomePrazo(const QString &pOpfi)
{
    // Text that is not a numeric key ends here with an empty string, before any read.
    const auto n = db::chaveNumerica(pOpfi);
    if (!n)
        return QString();
    // There is no SIT_REG condition, unlike in prazosDaContagem, so a term deleted since it was
    // used still gets its name.
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT PRAZO_OPFI FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = ? LIMIT 1"), {*n});
    return r.vazio() ? QString() : r.primeira().texto(u"PRAZO_OPFI");
}

} // namespace arv::lancamentos


/*
 * Turns a search filter into one parameterised SELECT over FISCAL_ARQLF and its rows into the text
 * cells of the list. The text converters map captions to enums, which a caller puts into
 * FiltroLista. consultaLista then builds the statement piece by piece, each piece bringing its own
 * values, so the order of the pieces is also the order of the bound values. listarDocumentos runs
 * that statement and reads the result by column name; when the date inputs give no statement it
 * returns an empty list without opening a connection.
 */
#include "fiscal/screens/document_search/lista_documentos.h"

#include "core/db/conexao.h"
#include "core/db/filtro_data_sql.h"
#include "core/records/tipos_parte.h"
#include "core/ui/formato_grade.h"
#include "fiscal/chave_documento.h"
#include "fiscal/formas.h"
#include "fiscal/screens/document_view/registro_documento.h"

namespace arv::fiscal::docfiscal {

namespace {

// A qint32 filter code widens on the call, so the codes passed through here are bound as one
// integer type.
long long n(qint64 v)
{
    return static_cast<long long>(v);
}

// ISO text for a bound date: 5 March 2024 becomes 2024-03-05. An invalid QDate gives an empty
// string, so the date must be checked before it gets here.
QString sql(QDate d)
{
    return d.toString(u"yyyy-MM-dd");
}

// The date as a range on the column, so its index serves every kind that is one
// span of days; a day of the month in a year is that year's range and the day.
// False when the inputs make no condition.
bool condicaoData(db::Consulta &q, const FiltroLista &f)
{
    // No column or no kind chosen is a valid search without a date limit, hence true and not a
    // refusal.
    if (!f.coluna || f.datas.tipo.isEmpty())
        return true;
    const QString coluna = *f.coluna == ColunaData::Emissao ? QStringLiteral("A.DT_EM") : QStringLiteral("A.DT_NFE");
    const QString &tipo = f.datas.tipo;
    if (tipo == u"MES/ANO" || tipo == u"ANO") {
        // Three outcomes: an applied period adds its range, a refused one returns false, and any
        // other state leaves the query as it was and still returns true.
        const texto::PeriodoFiltro p = texto::periodoDoFiltro(f.datas);
        if (p.estado == texto::FiltroData::Aplicado)
            q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" BETWEEN ? AND ?"), {sql(p.inicio), sql(p.fim)});
        return p.estado != texto::FiltroData::Recusado;
    }
    if (tipo == u"DIA/ANO") {
        // The untouched input mask counts as no date filter.
        if (f.datas.data == u"__/____")
            return true;
        // The arguments are start, length, lowest and highest value, with positions counted from
        // 1: in "05/2024" the day is at 1 for two characters and the year at 4 for four. The day
        // is not checked against a month, so 31 is accepted and months without that day match
        // nothing.
        const auto dia = texto::detalhe::peca(f.datas.data, 1, 2, 1, 31);
        const auto ano = texto::detalhe::peca(f.datas.data, 4, 4, 1, 9999);
        if (!dia || !ano)
            return false;
        // "05/2024" binds 2024-01-01, 2024-12-31 and 5. Both %1 marks take the column name from
        // the one arg() call.
        q.add(QStringLiteral("AND %1 BETWEEN ? AND ? AND DAY(%1) = ?").arg(coluna),
              {sql(QDate(*ano, 1, 1)), sql(QDate(*ano, 12, 31)), *dia});
        return true;
    }
    // A day, a day of every year's month and a period: the shared conditions.
    return db::MONTAR_FILTRO_DATA(q, coluna, f.datas, QDate()) != texto::FiltroData::Recusado;
}

} // namespace

// The match is exact, accents and case included. An unknown text gives no column, which
// condicaoData reads as no date limit.
std::optional<ColunaData> colunaDataDoTexto(const QString &texto)
{
    if (texto == u"Data Emissão" || texto == u"EMISSÃO")
        return ColunaData::Emissao;
    if (texto == u"Data NFE" || texto == u"NF ENTRADA")
        return ColunaData::Entrada;
    return std::nullopt;
}

// An unknown text is no error: it gives Nenhuma, which consultaLista still orders by fiscal
// number.
OrdemLista ordemDoTexto(const QString &texto)
{
    if (texto == u"Nr Fiscal")
        return OrdemLista::NrFiscal;
    if (texto == u"Razão Social")
        return OrdemLista::RazaoSocial;
    if (texto == u"Nr Nota Fiscal")
        return OrdemLista::NrNotaFiscal;
    if (texto == u"Data Nota Fiscal")
        return OrdemLista::DataNotaFiscal;
    return OrdemLista::Nenhuma;
}

// Decides the extra columns and their joins only; the filters on tpEmis and idDest go by modeloNfe
// instead.
bool colunasNfe(qint32 modelo)
{
    return modelo == 55;
}

std::optional<db::Consulta> consultaLista(const FiltroLista &f)
{
    const bool nfe55 = colunasNfe(f.modelo);
    // Own and received documents keep their numbers in tables of their own; any
    // other issuer has none.
    const bool proprio = f.emissor == 0, terceiro = f.emissor == 1, comNumero = proprio || terceiro;
    // The select list names aliases that are joined further down, so each conditional column needs
    // the same condition on its join: K with comNumero, A2 to A5 with nfe55. Without a number
    // table the NULL columns keep the names NR_DF and DT_DF in the result. The nature of operation
    // is a subquery with LIMIT 1 because a join would repeat the document for each row sharing its
    // CNOP; the lowest NR_NATOPERACAO wins.
    db::Consulta q(QStringLiteral("SELECT A.NR_FISCAL, A.DT_EM, TR.TIPO_RS, ")
                   + db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"), QStringLiteral("A.CRS"))
                   + QStringLiteral(" AS RAZAO_SOCIAL, ")
                   + (comNumero ? QStringLiteral("K.NR_DF, K.DT_DF, ") : QStringLiteral("NULL AS NR_DF, NULL AS DT_DF, "))
                   + QStringLiteral("(SELECT N.NATUREZA_OPERACAO FROM fiscalztr_natoperacao AS N WHERE N.CNOP = A.CNOP "
                                    "ORDER BY N.NR_NATOPERACAO LIMIT 1) AS NATUREZA_OPERACAO, "
                                    "A.vTotPROD, A.vTotNF, A6.NOME_PRENOTA, A7.OPERACAO_ESPECIFICA")
                   + (nfe55 ? QStringLiteral(", A4.DESTINO_OPERACAO, A2.SITUACAO, A5.NOME_FINNFe, A3.TIPODE_EMISSAONFe")
                            : QString())
                   + QStringLiteral(" FROM FISCAL_ARQLF AS A"));
    // A left join, so a document with no number row yet stays in the list with an empty number and
    // date.
    if (proprio)
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_proprio AS K ON K.NR_FISCAL = A.NR_FISCAL"));
    else if (terceiro)
        q.add(QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_terceiro AS K ON K.NR_FISCAL = A.NR_FISCAL"));
    if (nfe55)
        q.add(QStringLiteral("LEFT JOIN fiscalztr_sitdf AS A2 ON A2.IDsitDF = A.IDsitdf "
                             "LEFT JOIN fiscalztr_nfe_tpemis AS A3 ON A3.tpEmis = A.tpEmis "
                             "LEFT JOIN fiscalztr_nfe_iddest AS A4 ON A4.idDest = A.idDest "
                             "LEFT JOIN fiscalztr_nfe_finalidade AS A5 ON A5.finNFe = A.finNFe"));
    q.add(QStringLiteral("LEFT JOIN ztr_prenota AS A6 ON A6.PRNF = A.PRNF "
                         "LEFT JOIN fiscalztr_ofe AS A7 ON A7.OFE = A.OFE "
                         "LEFT JOIN SIS_RS_IDTIPO AS TR ON TR.IDtRS = A.IDtRS"));

    // The fixed WHERE comes first so that each later condition can start with AND, whichever
    // filters are set.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND A.IDF_EM = ?"), {n(f.modelo), n(f.emissor)});
    // The test is for presence, not for a non-zero value: a tpNF of 0 still narrows the list.
    if (f.tpNF)
        q.add(QStringLiteral("AND A.tpNf = ?"), {n(*f.tpNF)});
    // A refused date drops the whole statement; going on without it would list documents of every
    // date.
    if (!condicaoData(q, f))
        return std::nullopt;
    if (f.idtRS)
        q.add(QStringLiteral("AND A.IDtRS = ?"), {n(*f.idtRS)});
    // matrizEFiliais has an effect only when a party is given. The same code is then bound twice,
    // once for each placeholder.
    if (f.crs) {
        if (f.matrizEFiliais)
            // The head office's own documents and those of every branch under it.
            q.add(QStringLiteral("AND (A.CRS = ? OR A.CMZ = ?)"), {n(*f.crs), n(*f.crs)});
        else
            q.add(QStringLiteral("AND A.CRS = ?"), {n(*f.crs)});
    }
    // EXISTS tests for the key without adding rows, so several keys under one number cannot repeat
    // a document. Positions 21 and 22 of an access key hold the model, so model 55 is compared as
    // '55'. An issuer with no number table has no key to match: AND FALSE empties the list, where
    // skipping the filter would show unrelated documents.
    if (!f.chave.isEmpty()) {
        if (proprio)
            // The number's key of the document's model and series: a key names one document.
            q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_proprio_chave AS K1 "
                                 "WHERE K1.NR_DF = K.NR_DF AND K1.CHAVE = ? AND ")
                      + chaveDoCabecalho(u"K1.CHAVE") + u')',
                  {f.chave});
        else if (terceiro)
            q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_terceiro_chave AS K1 "
                                 "WHERE K1.IDdDFe = K.IDdDFe AND K1.CHAVE = ? "
                                 "AND SUBSTRING(K1.CHAVE, 21, 2) = LPAD(A.IDmDF, 2, '0'))"),
                  {f.chave});
        else
            q.add(QStringLiteral("AND FALSE"));
    }
    // As with the key, a number asked of an issuer without a number table must match nothing, and
    // K is not joined there to be tested.
    if (f.nrDf) {
        if (comNumero)
            q.add(QStringLiteral("AND K.NR_DF = ?"), {n(*f.nrDf)});
        else
            q.add(QStringLiteral("AND FALSE"));
    }
    // The column name is joined into the SQL text, so pass only literals here; the code itself is
    // bound. An empty optional adds nothing.
    auto igual = [&q](const char *coluna, const std::optional<qint32> &codigo) {
        if (codigo)
            q.add(QStringLiteral("AND A.") + QLatin1StringView(coluna) + QStringLiteral(" = ?"), {n(*codigo)});
    };
    igual("IDsitdf", f.idSitDf);
    igual("CNOP", f.cnop);
    // Emission type and destination are the NF-e's own: the documents of the other
    // models carry none. The purpose narrows only the natures offered, never the
    // list: the search starts with a normal purpose chosen, and would hide every
    // return or complement.
    if (modeloNfe(f.modelo)) {
        igual("tpEmis", f.tpEmis);
        igual("idDest", f.idDest);
    }
    igual("PRNF", f.prnf);
    igual("OFE", f.ofe);
    igual("SPS", f.sps);

    // A.NR_FISCAL closes each ordering, so rows with equal leading values keep a settled order.
    switch (f.ordem) {
    // "Razão Social" orders by the party's code, not its name.
    case OrdemLista::RazaoSocial: q.add(QStringLiteral("ORDER BY A.CRS, A.NR_FISCAL")); break;
    case OrdemLista::NrNotaFiscal:
        // K is joined only when comNumero holds; naming it otherwise would make the statement
        // fail.
        q.add(comNumero ? QStringLiteral("ORDER BY K.NR_DF, A.NR_FISCAL") : QStringLiteral("ORDER BY A.NR_FISCAL"));
        break;
    case OrdemLista::DataNotaFiscal:
        q.add(comNumero ? QStringLiteral("ORDER BY K.DT_DF, A.NR_FISCAL") : QStringLiteral("ORDER BY A.NR_FISCAL"));
        break;
    // The fiscal number also orders what the choice leaves in no order.
    case OrdemLista::NrFiscal:
    case OrdemLista::Nenhuma: q.add(QStringLiteral("ORDER BY A.NR_FISCAL")); break;
    }
    return q;
}

std::vector<QStringList> listarDocumentos(const FiltroLista &f)
{
    const std::optional<db::Consulta> q = consultaLista(f);
    if (!q)
        return {};
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    const db::Resultado r = c.consultar(*q);
    const ui::formato::Indices i(r);
    // Columns are found by name, so the order of the SELECT may change freely but its names may
    // not. The last four are selected only for model 55, yet they are looked up for every model.
    const int fiscal = i(u"NR_FISCAL"), emissao = i(u"DT_EM"), tipo = i(u"TIPO_RS"), nome = i(u"RAZAO_SOCIAL"),
              numero = i(u"NR_DF"), dataNota = i(u"DT_DF"), natureza = i(u"NATUREZA_OPERACAO"),
              produtos = i(u"vTotPROD"), total = i(u"vTotNF"), prenota = i(u"NOME_PRENOTA"),
              operacao = i(u"OPERACAO_ESPECIFICA"), destino = i(u"DESTINO_OPERACAO"), situacao = i(u"SITUACAO"),
              finalidade = i(u"NOME_FINNFe"), emissaoNfe = i(u"TIPODE_EMISSAONFe");
    auto texto = [](const db::Linha &l, int indice) { return ui::formato::campoOuNulo(l, indice).value_or(QString()); };
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        // The nine-digit format takes a value, not a null, so a document without a number is
        // tested first and gets an empty cell.
        const db::Campo &nr = ui::formato::campoOuNulo(l, numero);
        // The position in this list is the grid column, and each row has fifteen cells whatever
        // the model. A missing party name gets a visible notice, while the other missing texts
        // become empty cells.
        QStringList celulas{texto(l, fiscal),
                            ui::formato::data(ui::formato::campoOuNulo(l, emissao)),
                            texto(l, tipo),
                            ui::formato::campoOuNulo(l, nome).value_or(QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO")),
                            nr ? ui::formato::numeroNoveDigitos(*nr) : QString(),
                            ui::formato::data(ui::formato::campoOuNulo(l, dataNota)),
                            texto(l, natureza),
                            ui::formato::dinheiro(ui::formato::campoOuNulo(l, produtos)),
                            ui::formato::dinheiro(ui::formato::campoOuNulo(l, total)),
                            texto(l, prenota),
                            texto(l, operacao),
                            texto(l, destino),
                            texto(l, situacao),
                            texto(l, finalidade),
                            texto(l, emissaoNfe)};
        linhas.push_back(std::move(celulas));
    }
    return linhas;
}

} // namespace arv::fiscal::docfiscal

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura.h"
#include "core/db/listas.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"
#include "finance/ledger/ajuste.h"
#include "finance/ledger/estorno.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace arv::lancamentos::baixa {

namespace v = valores;
using texto::Dinheiro;
using texto::Taxa;

namespace {

const QString kConexao = QStringLiteral("ARVENTIS");
const QString kVazia = QStringLiteral("__/__/____");

// The tables and columns of one side.
struct Tabelas {
    QString titulo, numero, valor, lancamento, cabecalho, dataLancamento, notas, trabalho, codigoEstatistica,
        tabelaCodigo, chaveCodigo, nomeCodigo, baixado;
};

const Tabelas &tabelas(Lado lado)
{
    static const Tabelas receber{QStringLiteral("FIN_RECEITA_FATURA"),
                                 QStringLiteral("NR_FATURA"),
                                 QStringLiteral("vFATURA"),
                                 QStringLiteral("NR_RECEITA"),
                                 QStringLiteral("FIN_RECEITA"),
                                 QStringLiteral("DT_RECEITA"),
                                 QStringLiteral("fin_receita_nffatura"),
                                 QStringLiteral("zxtemp_receita_fatura_baixa"),
                                 QStringLiteral("cCR"),
                                 QStringLiteral("adm_estatistica_receita_reccod"),
                                 QStringLiteral("cCR"),
                                 QStringLiteral("NOME_RECCOD"),
                                 QStringLiteral("fin_receita_fatura_baixa")};
    static const Tabelas pagar{QStringLiteral("FIN_DESPESA_DUPLICATA"),
                               QStringLiteral("NR_DUPLICATA"),
                               QStringLiteral("vDUPLICATA"),
                               QStringLiteral("NR_DESPESA"),
                               QStringLiteral("FIN_DESPESA"),
                               QStringLiteral("DT_DESPESA"),
                               QStringLiteral("fin_despesa_nffatura"),
                               QStringLiteral("zxtemp_despesa_duplicata_baixa"),
                               QStringLiteral("TPD"),
                               QStringLiteral("adm_estatistica_despesa_despcod"),
                               QStringLiteral("TPD"),
                               QStringLiteral("NOME_DESPCOD"),
                               QStringLiteral("fin_despesa_duplicata_baixa")};
    return lado == Lado::Pagar ? pagar : receber;
}

// The party registers by party type; receivables name fewer kinds of party.
struct Registro {
    std::vector<int> tipos;
    QString tabela;
    bool receber;
};

const std::vector<Registro> &registros()
{
    static const std::vector<Registro> r{
        {{1, 2}, QStringLiteral("SIS_RS_CLIENTE"), true},
        {{3}, QStringLiteral("SIS_RS_FUNCIONARIO"), true},
        {{4}, QStringLiteral("SIS_RS_FORNECEDOR"), false},
        {{5}, QStringLiteral("SIS_RS_ORGAOPUBLICO"), false},
        {{6}, QStringLiteral("SIS_RS_TRANSPORTADORA"), false},
        {{7}, QStringLiteral("SIS_RS_SOCIO"), true},
        {{8}, QStringLiteral("sis_rs_instituicao_financeira"), true},
        {{9}, QStringLiteral("SIS_RS_ADMINISTRADORA"), true},
        {{10}, QStringLiteral("SIS_RS_EMPRESA"), true},
        {{11}, QStringLiteral("SIS_RS_CONTABILIDADE"), true},
        {{16}, QStringLiteral("SIS_RS_ARMAZEM"), false},
        {{17, 18}, QStringLiteral("SIS_RS_PSPUBLICO"), false},
        {{23}, QStringLiteral("SIS_RS_SEGURADORA"), false},
        {{24}, QStringLiteral("sis_rs_agimobiliario"), false},
        {{25}, QStringLiteral("SIS_RS_SINDICATO"), false},
        {{26}, QStringLiteral("SIS_RS_PSSERVICO"), false},
        {{100}, QStringLiteral("sis_rs_fornecedorsemid"), false},
    };
    return r;
}

// The tables of the connected database (lower case): registers the suite's other
// modules keep may be absent from a database, and a name is then simply not found.
const QSet<QString> &tabelasExistentes(db::Conexao &c)
{
    static QHash<QString, QSet<QString>> porBanco;
    const QString banco = c.valor(QStringLiteral("SELECT DATABASE()")).value_or(QString());
    auto it = porBanco.find(banco);
    if (it == porBanco.end()) {
        QSet<QString> nomes;
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
        for (const db::Linha &l : r)
            nomes.insert(l.texto(u"TABLE_NAME").toLower());
        it = porBanco.insert(banco, nomes);
    }
    return *it;
}

bool existeColuna(db::Conexao &c, const QString &tabela, const QString &coluna)
{
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                   {tabela, coluna})
               .value_or(QStringLiteral("0"))
           != u"0";
}

// Joins of the party registers (by the header alias) and the name expression.
struct NomeParte {
    QString joins;
    QString expressao;
};

NomeParte nomeDaParte(db::Conexao &c, Lado lado, const QString &cabecalho)
{
    const QSet<QString> &existem = tabelasExistentes(c);
    NomeParte n;
    QStringList nomes;
    int i = 0;
    for (const Registro &r : registros()) {
        if (lado == Lado::Receber && !r.receber)
            continue;
        if (!existem.contains(r.tabela.toLower()))
            continue;
        QStringList tipos;
        for (int t : r.tipos)
            tipos << QString::number(t);
        const QString alias = QStringLiteral("R") + QString::number(i++);
        n.joins += QStringLiteral(" LEFT JOIN ") + r.tabela + u' ' + alias + QStringLiteral(" ON ") + cabecalho
            + QStringLiteral(".IDtRS IN (") + tipos.join(u',') + QStringLiteral(") AND ") + alias
            + QStringLiteral(".CRS = ") + cabecalho + QStringLiteral(".cRS");
        nomes << alias + QStringLiteral(".RAZAO_SOCIAL");
    }
    n.expressao = nomes.isEmpty() ? QStringLiteral("NULL")
                                  : (nomes.size() == 1 ? nomes.first()
                                                       : QStringLiteral("COALESCE(") + nomes.join(u", ") + u')');
    return n;
}

std::optional<qint32> inteiro(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

bool vaziaData(const QString &t)
{
    return t.trimmed().isEmpty() || t == kVazia;
}

QString dataSql(const QString &t)
{
    return texto::FORMATAR_DATA_SQL(t);
}

QString data(const std::optional<QString> &campo)
{
    const QDate d = v::dataDoBanco(campo);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString dinheiro(const std::optional<QString> &campo, const QString &seNulo = QString())
{
    const std::optional<Dinheiro> d = v::dinheiroDoBanco(campo);
    return d ? d->formatar() : seNulo;
}

// "##0.000": a quotation with three decimals.
QString taxa3(const std::optional<QString> &campo)
{
    const std::optional<Taxa> t = v::taxaDoBanco(campo);
    if (!t)
        return QString();
    const qint64 dm = t->dezMilesimos();
    const qint64 milesimos = dm >= 0 ? (dm + 5) / 10 : -((-dm + 5) / 10);
    const qint64 abs = milesimos < 0 ? -milesimos : milesimos;
    return (milesimos < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / 1000) + u','
        + QStringLiteral("%1").arg(abs % 1000, 3, 10, QLatin1Char('0'));
}

QString nota(const std::optional<QString> &numero, const std::optional<QString> &modelo)
{
    if (!numero)
        return QString();
    const QString nr = QStringLiteral("%1").arg(numero->toLongLong(), 9, 10, QLatin1Char('0'));
    const QString m = modelo.value_or(QString()).trimmed();
    if (m == u"2")
        return QStringLiteral("NFSe .: ") + nr;
    if (m == u"1")
        return QStringLiteral("NFe .: ") + nr;
    return nr;
}

db::Aviso avisoConta()
{
    return {QStringLiteral("Informação Obrigatoria Ausente !! Conta Corrente !! não Foi Informado * Informação "
                           "Obrigatorio!,Por Favor Informe a Informação Solicitada"),
            QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"),
            db::Aviso::Icone::Exclamacao};
}

QString listaNumeros(const std::vector<qint32> &numeros)
{
    QStringList t;
    for (qint32 n : numeros)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

// "?, ?, ?" and the values.
QString marcadores(const std::vector<qint32> &numeros, db::Parametros &valores)
{
    QStringList m;
    for (qint32 n : numeros) {
        m << QStringLiteral("?");
        valores.emplace_back(n);
    }
    return m.join(QStringLiteral(", "));
}

} // namespace

QString textoLimiteLista()
{
    return QStringLiteral("LIMITE DE PESQUISA POR USUARIO 5900 ITEMS PARA CONCILIACAO ,EXISTEM MAIS ITEMS PENDENTES "
                          ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
}

Lado ladoDoTipo(const QString &tipo)
{
    return tipo == u"DEBITO" ? Lado::Pagar : Lado::Receber;
}

QString tipoDoLado(Lado lado)
{
    return lado == Lado::Pagar ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO");
}

// ---- open-title list ----

std::optional<db::Aviso> checarFiltro(const FiltroTitulos &f)
{
    const auto numeroInvalido = [](const QString &t) { return !t.trimmed().isEmpty() && !inteiro(t); };
    if (numeroInvalido(f.nrLancamento) || numeroInvalido(f.nrTitulo) || numeroInvalido(f.nrNFFat))
        return mensagens::aviso(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"));
    if (!f.valor.trimmed().isEmpty() && !Dinheiro::doBrasil(f.valor.trimmed()))
        return mensagens::aviso(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"));
    return std::nullopt;
}

db::Consulta consultaTitulosAbertos(db::Conexao &c, const FiltroTitulos &f, const QDate &hoje, int limite)
{
    const Tabelas &t = tabelas(f.lado);
    const NomeParte nome = nomeDaParte(c, f.lado, QStringLiteral("A"));
    const QString num = QStringLiteral("A1.") + t.numero;

    db::Consulta q(QStringLiteral("SELECT ") + num + QStringLiteral(" AS NUMERO, A1.") + t.lancamento
                   + QStringLiteral(" AS LANCAMENTO, A1.NR_PAR, A1.DT_VCTO, A1.") + t.valor
                   + QStringLiteral(" AS VALOR, A1.DT_EM, A1.OPFI, A1.DT_PPGTO, A1.vOrig, A1.vDESC, A1.vACRE, "
                                    "A1.OBSERVACAO, A.")
                   + t.dataLancamento
                   + QStringLiteral(" AS DT_LANC, A.DOCUMENTO, A.cRS, N.NR_NFFat, "
                                    "(SELECT MIN(N2.DT_NFFat) FROM ")
                   + t.notas + QStringLiteral(" N2 WHERE N2.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
                   + QStringLiteral(" AND N2.NR_NFFat = N.NR_NFFat) AS DT_NFFat, (SELECT MIN(N3.mDFat) FROM ")
                   + t.notas + QStringLiteral(" N3 WHERE N3.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
                   + QStringLiteral(" AND N3.NR_NFFat = N.NR_NFFat) AS mDFat, AJ.vAJUSTAR, M.MOEDA_ORIGINAL, "
                                    "M.INDICE, B2.TIPO_OPFI, B1.FORMA_OPFI, B.OPERACAO_FINANCEIRA, AE.NOME_CCSP, D.")
                   + t.nomeCodigo
                   + QStringLiteral(" AS NOME_CODIGO, C.CENTRO_CUSTO, P.Baixar, P.vPAGO, P.CFMPAGO, P.DT_PAGO, "
                                    "P.CHK_AJUSTE, P1.OPERACAO_FINANCEIRA AS PAGAMENTO, P2.MOEDA_ORIGINAL AS "
                                    "MOEDA_PAGA, Z.STATUS, TR.TIPO_RS, ")
                   + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo + QStringLiteral(" A1 ")
                   + QStringLiteral("LEFT JOIN ") + t.cabecalho + QStringLiteral(" A ON A.") + t.lancamento
                   + QStringLiteral(" = A1.") + t.lancamento
                   // The first invoice note of the posting and the adjustments summed: one row per title.
                   + QStringLiteral(" LEFT JOIN (SELECT ") + t.lancamento + QStringLiteral(", MIN(NR_NFFat) AS NR_NFFat FROM ")
                   + t.notas + QStringLiteral(" GROUP BY ") + t.lancamento + QStringLiteral(") N ON N.") + t.lancamento
                   + QStringLiteral(" = A1.") + t.lancamento + QStringLiteral(" LEFT JOIN (SELECT ") + t.numero
                   + QStringLiteral(", SUM(vAJUSTAR) AS vAJUSTAR FROM FIN_AJUSTE WHERE ") + t.numero
                   + QStringLiteral(" IS NOT NULL AND SIT_REG <> 'X' GROUP BY ") + t.numero + QStringLiteral(") AJ ON AJ.")
                   + t.numero + QStringLiteral(" = ") + num
                   + QStringLiteral(" LEFT JOIN fin_moeda M ON M.cMO = A1.cMO"
                                    " LEFT JOIN FINZTR_OPFI B ON B.OPFI = A1.OPFI"
                                    " LEFT JOIN FINZTR_OPFI_FORMA B1 ON B1.fOPFI = A1.fOPFI"
                                    " LEFT JOIN FINZTR_OPFI_TIPO B2 ON B2.tOPFI = B1.tOPFI"
                                    " LEFT JOIN ADM_ESTATISTICA AE ON AE.CCSP = A.CCSP LEFT JOIN ")
                   + t.tabelaCodigo + QStringLiteral(" D ON D.") + t.chaveCodigo + QStringLiteral(" = AE.")
                   + t.codigoEstatistica
                   + QStringLiteral(" LEFT JOIN ADM_ESTATISTICA_CENTROCUSTO C ON C.CCC = D.CCC LEFT JOIN ") + t.trabalho
                   + QStringLiteral(" P ON P.") + t.numero + QStringLiteral(" = ") + num
                   + QStringLiteral(" LEFT JOIN FINZTR_OPFI P1 ON P1.OPFI = P.Opfi"
                                    " LEFT JOIN fin_moeda P2 ON P2.cMO = P.cMOPAGO"
                                    " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS"
                                    " LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = A.IDtRS")
                   + nome.joins);

    // Live titles of live postings, still open.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E' AND COALESCE(A1.SPS, 0) < ?"),
          {kStatusFechado});
    if (f.soBoletos)
        q.add(QStringLiteral("AND A1.OPFI = ?"), {operacao::Boleto});

    const QString hojeSql = hoje.toString(QStringLiteral("yyyy-MM-dd"));
    if (f.janela == u"TUDO") {
        QString coluna;
        if (f.colunaData == u"Data Emissão")
            coluna = QStringLiteral("A1.DT_EM");
        else if (f.colunaData == u"Data Vencto")
            coluna = QStringLiteral("A1.DT_VCTO");
        else if (f.colunaData == u"Data Pagto")
            coluna = QStringLiteral("P.DT_PAGO");
        const QString d = f.data;
        const auto parte = [&](int inicio, int tamanho) { return db::Valor(d.mid(inicio, tamanho)); };
        if (!coluna.isEmpty()) {
            if (f.tipoData == u"DIA/MES/ANO" && !vaziaData(d))
                q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" = ?"), {dataSql(d)});
            else if (f.tipoData == u"MES/ANO" && d != u"__/____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND YEAR(") + coluna + QStringLiteral(") = ? AND MONTH(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(3, 4), parte(0, 2)});
            else if (f.tipoData == u"ANO" && d != u"____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND YEAR(") + coluna + QStringLiteral(") = ?"), {d});
            else if (f.tipoData == u"DIA/ANO" && d != u"__/____" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND DAY(") + coluna + QStringLiteral(") = ? AND YEAR(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(0, 2), parte(3, 4)});
            else if (f.tipoData == u"DIA/MES" && d != u"__/__" && !d.trimmed().isEmpty())
                q.add(QStringLiteral("AND DAY(") + coluna + QStringLiteral(") = ? AND MONTH(") + coluna
                          + QStringLiteral(") = ?"),
                      {parte(0, 2), parte(3, 2)});
            else if (f.tipoData == u"PERIODO")
                q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" BETWEEN ? AND ?"),
                      {dataSql(f.dataInicio), dataSql(f.dataFim)});
        }
    } else if (f.janela == u"VENCENDO") {
        q.add(QStringLiteral("AND A1.DT_VCTO = ?"), {hojeSql});
    } else if (f.janela == u"A VENCER") {
        q.add(QStringLiteral("AND A1.DT_VCTO > ?"), {hojeSql});
    } else if (f.janela == u"VENCIDAS") {
        q.add(QStringLiteral("AND A1.DT_VCTO < ?"), {hojeSql});
    } else if (f.janela == u"VENCENDO + VENCIDAS") {
        q.add(QStringLiteral("AND A1.DT_VCTO <= ?"), {hojeSql});
    } else if (f.janela == u"VENCENDO + A VENCER") {
        q.add(QStringLiteral("AND A1.DT_VCTO >= ?"), {hojeSql});
    }

    if (f.IDtRS)
        q.add(QStringLiteral("AND A.IDtRS = ?"), {*f.IDtRS});
    if (f.grupo) {
        // The group: postings under the head office's group code, and the head
        // office's own postings whether or not they carry that code.
        if (f.CMZ && f.CRS)
            q.add(QStringLiteral("AND (A.cMZ = ? OR A.cRS = ?)"), {*f.CMZ, *f.CRS});
        else if (f.CMZ)
            q.add(QStringLiteral("AND A.cMZ = ?"), {*f.CMZ});
    } else if (f.CRS) {
        q.add(QStringLiteral("AND A.cRS = ?"), {*f.CRS});
    }

    // The invoice-note filters ask for one note of the posting that meets them all.
    db::Consulta notas;
    if (const auto nr = inteiro(f.nrNFFat))
        notas.add(QStringLiteral("AND NF.NR_NFFat = ?"), {*nr});
    if (!vaziaData(f.dtNFFat))
        notas.add(QStringLiteral("AND NF.DT_NFFat = ?"), {dataSql(f.dtNFFat)});
    if (f.mDFat)
        notas.add(QStringLiteral("AND NF.mDFat = ?"), {QString::number(*f.mDFat)});
    if (!notas.vazia())
        q.add(QStringLiteral("AND EXISTS (SELECT 1 FROM ") + t.notas + QStringLiteral(" NF WHERE NF.") + t.lancamento
                  + QStringLiteral(" = A1.") + t.lancamento + u' ' + notas.sql() + u')',
              notas.parametros());

    if (const auto nr = inteiro(f.nrLancamento))
        q.add(QStringLiteral("AND A1.") + t.lancamento + QStringLiteral(" = ?"), {*nr});
    if (const auto nr = inteiro(f.nrTitulo))
        q.add(QStringLiteral("AND ") + num + QStringLiteral(" = ?"), {*nr});
    if (const auto valor = Dinheiro::doBrasil(f.valor.trimmed()); valor && !f.valor.trimmed().isEmpty())
        q.add(QStringLiteral("AND A1.") + t.valor + QStringLiteral(" = ?"), {valor->paraBanco()});
    if (!vaziaData(f.dtEmissao))
        q.add(QStringLiteral("AND A1.DT_EM = ?"), {dataSql(f.dtEmissao)});
    if (!vaziaData(f.dtVencimento))
        q.add(QStringLiteral("AND A1.DT_VCTO = ?"), {dataSql(f.dtVencimento)});
    if (f.CE)
        q.add(QStringLiteral("AND A.CE = ?"), {*f.CE});

    if (f.ordem == u"Nr Fatura" || f.ordem == u"Nr Duplicata")
        q.add(QStringLiteral("ORDER BY ") + num);
    else if (f.ordem == u"Razão Social")
        q.add(QStringLiteral("ORDER BY A.cRS, ") + num);
    else if (f.ordem == u"Data de Emissão")
        q.add(QStringLiteral("ORDER BY A1.DT_EM, ") + num);
    else if (f.ordem == u"Data de Vencto")
        q.add(QStringLiteral("ORDER BY A1.DT_VCTO, ") + num);
    else if (f.ordem == u"Nr da NF Fatura")
        q.add(QStringLiteral("ORDER BY N.NR_NFFat, ") + num);
    // One more than shown tells that the list goes on.
    q.add(QStringLiteral("LIMIT ?"), {limite + 1});
    return q;
}

ListaTitulos listarTitulosAbertos(const FiltroTitulos &f, const QDate &hoje, int limite)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    const db::Resultado r = c.consultar(consultaTitulosAbertos(c, f, hoje, limite));
    ListaTitulos lista;
    for (const db::Linha &l : r) {
        if (lista.quantidade >= limite) {
            lista.excedeu = true;
            break;
        }
        QStringList cel(38);
        cel[0] = QStringLiteral("%1").arg(l.texto(u"NUMERO").toLongLong(), 9, 10, QLatin1Char('0'));
        cel[1] = l.texto(u"NR_PAR");
        cel[2] = l.texto(u"TIPO_RS");
        if (!l.nulo(u"cRS"))
            cel[3] = l.texto(u"RAZAO_SOCIAL");
        cel[4] = data(l.campo(u"DT_VCTO"));
        cel[5] = dinheiro(l.campo(u"VALOR"));
        cel[6] = l.texto(u"MOEDA_ORIGINAL");
        cel[7] = taxa3(l.campo(u"INDICE"));
        cel[8] = dinheiro(l.campo(u"VALOR"));
        if (const auto valor = v::dinheiroDoBanco(l.campo(u"VALOR")))
            lista.total += *valor;
        cel[9] = nota(l.campo(u"NR_NFFat"), l.campo(u"mDFat"));
        if (!l.nulo(u"NR_NFFat"))
            cel[10] = data(l.campo(u"DT_NFFat"));
        cel[12] = data(l.campo(u"DT_EM"));
        cel[13] = l.texto(u"TIPO_OPFI");
        cel[14] = l.texto(u"FORMA_OPFI");
        cel[15] = l.texto(u"OPERACAO_FINANCEIRA");
        cel[16] = l.texto(u"DOCUMENTO");
        cel[17] = data(l.campo(u"DT_LANC"));
        if (!l.nulo(u"vOrig"))
            cel[18] = dinheiro(l.campo(u"vOrig"));
        else if (l.nulo(u"vAJUSTAR"))
            cel[18] = dinheiro(l.campo(u"VALOR"));
        cel[19] = dinheiro(l.campo(u"vAJUSTAR"), QStringLiteral("0,00"));
        cel[20] = dinheiro(l.campo(u"vDESC"), QStringLiteral("0,00"));
        cel[21] = dinheiro(l.campo(u"vACRE"), QStringLiteral("0,00"));
        cel[22] = l.texto(u"LANCAMENTO");
        cel[23] = l.texto(u"NOME_CCSP");
        cel[24] = l.texto(u"CENTRO_CUSTO");
        cel[25] = l.texto(u"NOME_CODIGO");
        cel[26] = data(l.campo(u"DT_PPGTO"));
        cel[28] = data(l.campo(u"DT_PAGO"));
        cel[29] = dinheiro(l.campo(u"vPAGO"));
        if (const auto pago = v::dinheiroDoBanco(l.campo(u"vPAGO")))
            lista.pago += *pago;
        cel[30] = l.texto(u"MOEDA_PAGA");
        cel[31] = taxa3(l.campo(u"CFMPAGO"));
        cel[32] = l.texto(u"PAGAMENTO");
        cel[33] = l.texto(u"Baixar");
        cel[34] = l.texto(u"CHK_AJUSTE");
        cel[36] = l.texto(u"OBSERVACAO");
        cel[37] = l.texto(u"STATUS");
        if (cel[33] == u"SIM")
            lista.algumMarcado = true;
        lista.linhas.push_back(std::move(cel));
        ++lista.quantidade;
    }
    return lista;
}

// ---- selection ----

ValoresAjuste calcularAjuste(Dinheiro valor, Dinheiro juros, Dinheiro multa, Dinheiro outros, Dinheiro desconto)
{
    ValoresAjuste a;
    a.acrescimo = juros + multa + outros;
    a.ajuste = a.acrescimo - desconto;
    a.ajustado = valor + a.ajuste;
    return a;
}

db::Verificacao marcarTitulo(const Marcacao &m, const db::Sessao &s)
{
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        const Tabelas &t = tabelas(m.lado);
        const std::optional<TituloLido> titulo = lerTitulo(c, m.lado, m.titulo);
        if (!titulo || titulo->SIT_REG != u"E")
            return db::Verificacao::recusada(avisoTituloRecusado(m.lado, {m.titulo, false}));
        if (titulo->SPS && *titulo->SPS >= kStatusFechado)
            return db::Verificacao::recusada(avisoTituloRecusado(m.lado, {m.titulo, true}));

        c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET nLOG = ? WHERE ") + t.numero
                       + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                   {m.lote, m.titulo});
        // At most one work row per title, whichever batch wrote the old one.
        c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ?"),
                   {m.titulo});
        if (m.lado == Lado::Receber) {
            c.executar(QStringLiteral("INSERT INTO zxtemp_receita_fatura_baixa (NR_FATURA, nLOG, Baixar, vPAGO, "
                                      "cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CONTA, CHK_AJUSTE, CUS, DT_EM, HR_EM, SIT_REG) "
                                      "VALUES (?, ?, 'SIM', ?, ?, ?, ?, ?, NULL, NULL, ?, ?, ?, 'E')"),
                       {m.titulo, m.lote, v::dinheiro(m.valorPago), v::codigo(m.cMOPAGO), v::taxa(m.CFMPAGO),
                        v::data(m.pagamento), v::codigo(m.OPFI), v::usuario(s), db::dataBanco(), db::horaBanco()});
        } else {
            // Zero amounts of the payable row are left empty, as its readers expect.
            const auto naoZero = [](const std::optional<Dinheiro> &d) {
                return d && *d != Dinheiro() ? d : std::optional<Dinheiro>();
            };
            c.executar(QStringLiteral("INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, Baixar, vPAGO, "
                                      "cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, vMulta, vJuros, vOutros, vDesc, "
                                      "vAcre, vAjuste, CONTA, CUS, DT_EM, HR_EM, SIT_REG) "
                                      "VALUES (?, ?, 'SIM', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, 'E')"),
                       {m.titulo, m.lote, v::dinheiro(naoZero(m.valorPago)), v::codigo(m.cMOPAGO),
                        v::taxa(m.CFMPAGO), v::data(m.pagamento), v::codigo(m.OPFI),
                        m.ajuste ? QStringLiteral("S") : QStringLiteral("N"), v::dinheiro(m.vMulta),
                        v::dinheiro(m.vJuros), v::dinheiro(m.vOutros), v::dinheiro(m.vDesc),
                        v::dinheiro(naoZero(m.vAcre)), v::dinheiro(naoZero(m.vAjuste)), v::usuario(s),
                        db::dataBanco(), db::horaBanco()});
        }
        return db::Verificacao::aceita();
    });
}

void desmarcarTitulo(Lado lado, qint32 titulo)
{
    db::executarEmTransacao(kConexao, [&](db::Conexao &c) {
        const Tabelas &t = tabelas(lado);
        c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ?"),
                   {titulo});
        c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET nLOG = 0 WHERE ") + t.numero
                       + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                   {titulo});
    });
}

void descartarLote(qint32 lote)
{
    db::executarEmTransacao(kConexao, [&](db::Conexao &c) {
        c.executar(QStringLiteral("DELETE FROM zxtemp_despesa_duplicata_baixa WHERE nLOG = ?"), {lote});
        c.executar(QStringLiteral("DELETE FROM zxtemp_receita_fatura_baixa WHERE nLOG = ?"), {lote});
    });
}

namespace {

LinhaTrabalho linhaTrabalho(const db::Linha &l, Lado lado)
{
    LinhaTrabalho w;
    w.valorPago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
    w.cMOPAGO = v::codigoDoBanco(l.campo(u"cMOPAGO"));
    w.CFMPAGO = v::taxaDoBanco(l.campo(u"CFMPAGO"));
    w.pagamento = v::dataDoBanco(l.campo(u"DT_PAGO"));
    w.OPFI = v::codigoDoBanco(l.campo(u"Opfi"));
    if (lado == Lado::Pagar) {
        w.ajuste = l.texto(u"CHK_AJUSTE") == u"S";
        w.vMulta = v::dinheiroDoBanco(l.campo(u"vMulta"));
        w.vJuros = v::dinheiroDoBanco(l.campo(u"vJuros"));
        w.vOutros = v::dinheiroDoBanco(l.campo(u"vOutros"));
        w.vDesc = v::dinheiroDoBanco(l.campo(u"vDesc"));
        w.vAcre = v::dinheiroDoBanco(l.campo(u"vAcre"));
        w.vAjuste = v::dinheiroDoBanco(l.campo(u"vAjuste"));
    }
    return w;
}

QString colunasTrabalho(Lado lado)
{
    return lado == Lado::Pagar
        ? QStringLiteral("NR_DUPLICATA AS NUMERO, nLOG, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, vMulta, "
                         "vJuros, vOutros, vDesc, vAcre, vAjuste")
        : QStringLiteral("NR_FATURA AS NUMERO, nLOG, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi");
}

} // namespace

std::optional<LinhaTrabalho> lerLinhaTrabalho(db::Conexao &c, Lado lado, qint32 titulo)
{
    const Tabelas &t = tabelas(lado);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT ") + colunasTrabalho(lado) + QStringLiteral(" FROM ")
                                            + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                                            + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                                        {titulo});
    if (r.vazio())
        return std::nullopt;
    return linhaTrabalho(r.primeira(), lado);
}

// ---- conclusion ----

qint32 statusFaturaPaga(const QDate &pagamento, const QDate &vencimento)
{
    return pagamento.isValid() && pagamento == vencimento ? kFaturaPagaNoVencimento : kFaturaPagaForaVencimento;
}

ResultadoConclusao concluirBaixa(const PedidoConclusao &p, const db::Sessao &s)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    if (!c.conectado())
        throw db::ErroBanco(QStringLiteral("conexão ARVENTIS indisponível"));
    return concluirBaixa(c, p, s);
}

ResultadoConclusao concluirBaixa(db::Conexao &conexao, const PedidoConclusao &p, const db::Sessao &s)
{
    ResultadoConclusao vazio;
    if (!p.cCTA) {
        vazio.aviso = avisoConta();
        return vazio;
    }
    std::vector<qint32> pedidos = p.titulos;
    std::sort(pedidos.begin(), pedidos.end());
    pedidos.erase(std::unique(pedidos.begin(), pedidos.end()), pedidos.end());
    if (pedidos.empty()) {
        vazio.aviso = mensagens::aviso(QStringLiteral("NENHUM TITULO FOI SELECIONADO PARA BAIXA !"));
        return vazio;
    }

    return db::emTransacao(conexao, [&](db::Conexao &c) {
        ResultadoConclusao r;
        const Tabelas &t = tabelas(p.lado);

        // Every title locked in number order: two workstations never settle one twice.
        db::Parametros valores;
        const QString lista = marcadores(pedidos, valores);
        const db::Resultado titulos = c.consultar(
            QStringLiteral("SELECT ") + t.numero + QStringLiteral(" AS NUMERO, ") + t.lancamento
                + QStringLiteral(" AS LANCAMENTO, SPS, SIT_REG, nLOG, DT_VCTO, ") + t.valor
                + QStringLiteral(" AS VALOR, vACRE, vDESC FROM ") + t.titulo + QStringLiteral(" WHERE ") + t.numero
                + QStringLiteral(" IN (") + lista + QStringLiteral(") ORDER BY ") + t.numero
                + QStringLiteral(" FOR UPDATE"),
            valores);
        db::Parametros valoresTrabalho = valores;
        valoresTrabalho.emplace_back(p.lote);
        const db::Resultado trabalho = c.consultar(QStringLiteral("SELECT ") + colunasTrabalho(p.lado)
                                                       + QStringLiteral(" FROM ") + t.trabalho + QStringLiteral(" WHERE ")
                                                       + t.numero + QStringLiteral(" IN (") + lista
                                                       + QStringLiteral(") AND nLOG = ? AND SIT_REG = 'E'"),
                                                   valoresTrabalho);
        std::map<qint32, LinhaTrabalho> linhas;
        for (const db::Linha &l : trabalho)
            linhas.emplace(static_cast<qint32>(l.inteiro(u"NUMERO")), linhaTrabalho(l, p.lado));

        struct Apto {
            qint32 numero;
            qint32 lancamento;
            QDate vencimento;
            std::optional<Dinheiro> valor, vACRE, vDESC;
        };
        std::vector<Apto> aptos;
        std::vector<qint32> vistos;
        for (const db::Linha &l : titulos) {
            const qint32 nr = static_cast<qint32>(l.inteiro(u"NUMERO"));
            vistos.push_back(nr);
            const std::optional<qint32> sps = v::codigoDoBanco(l.campo(u"SPS"));
            const bool aberto = l.texto(u"SIT_REG") == u"E" && (!sps || *sps < kStatusFechado);
            const bool doLote = l.inteiro(u"nLOG") == p.lote && linhas.count(nr) > 0;
            if (!aberto || !doLote) {
                r.ignorados.push_back(nr);
                continue;
            }
            aptos.push_back({nr, static_cast<qint32>(l.inteiro(u"LANCAMENTO")), v::dataDoBanco(l.campo(u"DT_VCTO")),
                             v::dinheiroDoBanco(l.campo(u"VALOR")), v::dinheiroDoBanco(l.campo(u"vACRE")),
                             v::dinheiroDoBanco(l.campo(u"vDESC"))});
        }
        for (qint32 nr : pedidos)
            if (std::find(vistos.begin(), vistos.end(), nr) == vistos.end())
                r.ignorados.push_back(nr);
        std::sort(r.ignorados.begin(), r.ignorados.end());

        const QString tipo = p.lado == Lado::Pagar ? QStringLiteral("DUPLICATAS") : QStringLiteral("FATURAS");
        if (!r.ignorados.empty())
            r.aviso = mensagens::aviso(QStringLiteral("AS ") + tipo + QStringLiteral(" ") + listaNumeros(r.ignorados)
                                       + QStringLiteral(" NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM OUTRA "
                                                        "ESTAÇÃO !"));
        if (aptos.empty())
            return r;

        // Each title's own posting document goes on its movement.
        std::map<qint32, QString> documentos;
        {
            std::vector<qint32> lancs;
            for (const Apto &a : aptos)
                lancs.push_back(a.lancamento);
            std::sort(lancs.begin(), lancs.end());
            lancs.erase(std::unique(lancs.begin(), lancs.end()), lancs.end());
            db::Parametros vl;
            const QString ml = marcadores(lancs, vl);
            const db::Resultado docs = c.consultar(QStringLiteral("SELECT ") + t.lancamento
                                                       + QStringLiteral(" AS NR, DOCUMENTO FROM ") + t.cabecalho
                                                       + QStringLiteral(" WHERE ") + t.lancamento + QStringLiteral(" IN (")
                                                       + ml + u')',
                                                   vl);
            for (const db::Linha &l : docs)
                documentos.emplace(static_cast<qint32>(l.inteiro(u"NR")), l.texto(u"DOCUMENTO"));
        }

        r.NR_OPCX = gravarOperacao(c, p.cCTA, s);
        const QString lancamento = p.PSE && *p.PSE == pse::VariosBoletos
            ? QStringLiteral("Pagamento de Varios Boletos")
            : QStringLiteral("CTRLE DE BAIXA");
        for (const Apto &a : aptos) {
            const LinhaTrabalho &w = linhas.at(a.numero);
            PedidoBaixa b;
            b.lado = p.lado;
            b.titulo = a.numero;
            b.NR_OPCX = r.NR_OPCX;
            b.cCTA = p.cCTA;
            b.pagamento = w.pagamento;
            b.lancamento = lancamento;
            b.conta = p.nomeConta;
            b.PSE = p.PSE;
            b.documento = p.documento.isEmpty() ? documentos[a.lancamento] : p.documento;
            b.observacao = p.observacao;
            if (p.lado == Lado::Receber) {
                const qint32 sps = statusFaturaPaga(w.pagamento, a.vencimento);
                b.valor = w.valorPago;
                b.valorPagoTitulo = w.valorPago;
                b.SPS = sps;
                b.OPFI = w.OPFI;
                b.OPFIPago = w.OPFI;
                b.cMOPAGO = w.cMOPAGO;
                b.CFMPAGO = w.CFMPAGO;
                baixarTitulo(c, b, s);
                c.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = ? WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
                           {sps, a.numero});
            } else {
                // The bill settles at its own value, the adjusted one when it was marked so.
                std::optional<Dinheiro> valor = a.valor;
                if (w.ajuste && w.valorPago) {
                    valor = w.valorPago;
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = ?, vDuplictaMO = ?, "
                                              "vAJUSTE = COALESCE(vAJUSTE, 0) + ?, SPS = ? "
                                              "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                               {w.valorPago->paraBanco(), w.valorPago->paraBanco(),
                                w.vAjuste.value_or(Dinheiro()).paraBanco(), kDuplicataBaixada, a.numero});
                } else {
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = ? "
                                              "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                               {kDuplicataBaixada, a.numero});
                }
                b.valor = valor;
                b.valorPagoTitulo = valor;
                b.vBAIXA = valor;
                b.vACRE = a.vACRE;
                b.vDESC = a.vDESC;
                b.SPS = kDuplicataBaixada;
                const ChavesBaixa k = baixarTitulo(c, b, s);
                if (w.ajuste) {
                    Ajuste aj;
                    aj.NR_DUPLICATA = a.numero;
                    aj.vMulta = w.vMulta;
                    aj.vJuros = w.vJuros;
                    aj.vOutros = w.vOutros;
                    aj.vAJUSTAR = w.vAjuste;
                    aj.vAJUSTADO = valor;
                    aj.nBAIXA = k.nBAIXA;
                    gravarAjuste(c, aj, s);
                }
            }
            r.baixados.push_back(a.numero);
        }
        r.gravada = true;
        return r;
    });
}

// ---- look-up and reversal ----

namespace {

std::optional<TituloBaixado> lerTituloComBaixa(db::Conexao &c, Lado lado, qint32 numero, std::optional<qint32> nBAIXA)
{
    const Tabelas &t = tabelas(lado);
    const NomeParte nome = nomeDaParte(c, lado, QStringLiteral("A"));
    db::Consulta q(QStringLiteral("SELECT A1.") + t.numero + QStringLiteral(" AS NUMERO, A1.") + t.lancamento
                   + QStringLiteral(" AS LANCAMENTO, A1.NR_PAR, A1.DT_VCTO, A1.DT_PPGTO, A1.") + t.valor
                   + QStringLiteral(" AS VALOR, A1.vOrig, A1.vACRE, A1.vDESC, A1.SPS, Z.STATUS, A.DOCUMENTO, A.")
                   + t.dataLancamento
                   + QStringLiteral(" AS DT_LANC, BX.nBAIXA, BX.DT_PAGO, BX.CFMPAGO, X.NR_OPCX, X.IDtBX, "
                                    "XT.TIPO_BAIXA, O.IDtOPCX, OT.TIPO_OPCX, O.DT_EM AS DT_OPCX, O.HR_EM AS HR_OPCX, "
                                    "U.NOME, CT.NOME_CONTA, CT.DV_CTA, IB.AGENCIA, BC.FANTASIA_BANCO, "
                                    "OP.OPERACAO_FINANCEIRA, ")
                   + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo + QStringLiteral(" A1 JOIN ")
                   + t.cabecalho + QStringLiteral(" A ON A.") + t.lancamento + QStringLiteral(" = A1.") + t.lancamento
                   + QStringLiteral(" AND A.SIT_REG <> 'X' LEFT JOIN ") + t.baixado + QStringLiteral(" BX ON BX.")
                   + t.numero + QStringLiteral(" = A1.") + t.numero
                   + QStringLiteral(" AND BX.SIT_REG = 'E' LEFT JOIN fin_conta_opcx_baixa X ON X.nBAIXA = BX.nBAIXA"
                                    " LEFT JOIN FIN_CONTA_OPCX_BAIXA_IDTIPO XT ON XT.IDtBX = X.IDtBX"
                                    " LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX"
                                    " LEFT JOIN FIN_CONTA_OPCX_IDTIPO OT ON OT.IDtOPCX = O.IDtOPCX"
                                    " LEFT JOIN FIN_CONTA CT ON CT.cCTA = O.cCTA"
                                    " LEFT JOIN fin_conta_ctacc_bancaria CB ON CB.cCTA = O.cCTA"
                                    " LEFT JOIN sis_rs_instituicao_financeira IB ON IB.CRS = CB.cBCO"
                                    " LEFT JOIN FINZTR_BANCO_CENTRAL BC ON BC.NR_BCO = IB.NR_BCO"
                                    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = O.CUS"
                                    " LEFT JOIN FINZTR_OPFI OP ON OP.OPFI = BX.OPFI"
                                    " LEFT JOIN ztr_status Z ON Z.SPS = A1.SPS")
                   + nome.joins + QStringLiteral(" WHERE A1.") + t.numero + QStringLiteral(" = ?"),
                   {numero});
    if (nBAIXA)
        q.add(QStringLiteral("AND BX.nBAIXA = ?"), {*nBAIXA});
    // The latest settlement of a title settled more than once.
    q.add(QStringLiteral("ORDER BY BX.nBAIXA DESC LIMIT 1"));
    const db::Resultado r = c.consultar(q);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TituloBaixado b;
    b.lado = lado;
    b.numero = numero;
    b.lancamento = static_cast<qint32>(l.inteiro(u"LANCAMENTO"));
    b.NR_PAR = l.texto(u"NR_PAR");
    b.razaoSocial = l.texto(u"RAZAO_SOCIAL");
    b.documento = l.texto(u"DOCUMENTO");
    b.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
    b.dataLancamento = v::dataDoBanco(l.campo(u"DT_LANC"));
    b.previsao = v::dataDoBanco(l.campo(u"DT_PPGTO"));
    b.pagamento = v::dataDoBanco(l.campo(u"DT_PAGO"));
    b.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
    b.vOrig = v::dinheiroDoBanco(l.campo(u"vOrig"));
    b.vACRE = v::dinheiroDoBanco(l.campo(u"vACRE"));
    b.vDESC = v::dinheiroDoBanco(l.campo(u"vDESC"));
    b.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    b.status = l.texto(u"STATUS");
    b.nBAIXA = v::codigoDoBanco(l.campo(u"nBAIXA"));
    b.NR_OPCX = v::codigoDoBanco(l.campo(u"NR_OPCX"));
    b.IDtBX = v::codigoDoBanco(l.campo(u"IDtBX"));
    b.IDtOPCX = v::codigoDoBanco(l.campo(u"IDtOPCX"));
    b.tipoBaixa = l.texto(u"TIPO_BAIXA");
    b.tipoOperacao = l.texto(u"TIPO_OPCX");
    b.usuario = l.texto(u"NOME");
    if (!l.nulo(u"NOME_CONTA"))
        b.conta = l.texto(u"NOME_CONTA") + u'-' + l.texto(u"DV_CTA");
    b.agencia = l.texto(u"AGENCIA");
    b.banco = l.texto(u"FANTASIA_BANCO");
    b.operacaoPagamento = l.texto(u"OPERACAO_FINANCEIRA");
    b.dataOperacao = v::dataDoBanco(l.campo(u"DT_OPCX"));
    b.horaOperacao = l.texto(u"HR_OPCX");
    b.CFMPAGO = v::taxaDoBanco(l.campo(u"CFMPAGO"));
    return b;
}

} // namespace

std::optional<TituloBaixado> lerTituloBaixado(Lado lado, qint32 numero, std::optional<qint32> nBAIXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    return lerTituloComBaixa(c, lado, numero, nBAIXA);
}

std::optional<TituloBaixado> lerPorBaixa(qint32 nBAIXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    for (Lado lado : {Lado::Receber, Lado::Pagar}) {
        const Tabelas &t = tabelas(lado);
        const std::optional<QString> nr = c.valor(QStringLiteral("SELECT ") + t.numero + QStringLiteral(" FROM ")
                                                      + t.baixado + QStringLiteral(" WHERE nBAIXA = ? LIMIT 1"),
                                                  {nBAIXA});
        if (nr)
            return lerTituloComBaixa(c, lado, nr->toInt(), nBAIXA);
    }
    return std::nullopt;
}

db::Verificacao CONSISTIR_STATUS_LANCAMENTO(qint32 passo, Lado lado, qint32 numero)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    const Tabelas &t = tabelas(lado);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT A.SPS, Z.STATUS FROM ") + t.titulo
                                            + QStringLiteral(" A LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG "
                                                             "= 'E' AND A.")
                                            + t.numero + QStringLiteral(" = ?"),
                                        {numero});
    if (r.vazio())
        return db::Verificacao::recusada({QStringLiteral("Arquivo Não Localizado"), QString(), db::Aviso::Icone::Nenhum});
    const db::Linha &l = r.primeira();
    const std::optional<qint32> sps = v::codigoDoBanco(l.campo(u"SPS"));
    const bool estorno = passo == pse::EstornoFatura || passo == pse::EstornoDuplicata || passo == pse::EstornoBoleto;
    if (estorno && (!sps || *sps < kStatusFechado))
        return db::Verificacao::recusada({QStringLiteral("Por Favor Verifique o Status do Processo >") + l.texto(u"STATUS"),
                                          QStringLiteral("Erro de Validação - Anote o Erro .: 999999"),
                                          db::Aviso::Icone::Informacao});
    return db::Verificacao::aceita();
}

qint32 statusEstornado(Lado lado, const QDate &pagamento, const QDate &vencimento, bool ajustado, bool protestado)
{
    const bool noVencimento = pagamento.isValid() && pagamento == vencimento;
    if (lado == Lado::Pagar)
        return noVencimento ? (ajustado ? 731 : 730) : (protestado ? 733 : 732);
    return noVencimento ? (ajustado ? 793 : 790) : (protestado ? 798 : 795);
}

QString textoEstornoConcluido()
{
    return QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");
}

namespace {

// The movements of a settlement with their deposit or withdrawal details.
void apagarMovimentos(db::Conexao &c, qint32 nBAIXA)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT NR_MOVE, nSAQUE, nDEPO FROM FIN_CONTA_MOVE WHERE nBaixa = ? FOR UPDATE"),
                    {nBAIXA});
    for (const db::Linha &l : r) {
        if (!l.nulo(u"nSAQUE"))
            c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE_SAQUE WHERE nSAQUE = ?"), {l.inteiro(u"nSAQUE")});
        if (!l.nulo(u"nDEPO"))
            c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE_DEPO WHERE nDEPO = ?"), {l.inteiro(u"nDEPO")});
    }
    c.executar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE WHERE nBaixa = ?"), {nBAIXA});
}

bool protestado(db::Conexao &c, Lado lado, qint32 numero)
{
    const Tabelas &t = tabelas(lado);
    if (!tabelasExistentes(c).contains(QStringLiteral("fin_dcc_protesto"))
        || !existeColuna(c, QStringLiteral("fin_dcc_protesto"), t.numero))
        return false;
    return c.valor(QStringLiteral("SELECT COUNT(*) FROM fin_dcc_protesto WHERE ") + t.numero
                       + QStringLiteral(" = ? AND COALESCE(SIT_REG, 'E') = 'E'"),
                   {numero})
               .value_or(QStringLiteral("0"))
           != u"0";
}

} // namespace

ResultadoEstorno estornarBaixa(const PedidoEstorno &p, const db::Sessao &s)
{
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        ResultadoEstorno r;
        const Tabelas &t = tabelas(p.lado);
        const QString tipo = p.lado == Lado::Pagar ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA");
        const db::Resultado titulo = c.consultar(QStringLiteral("SELECT DT_VCTO, SIT_REG FROM ") + t.titulo
                                                     + QStringLiteral(" WHERE ") + t.numero
                                                     + QStringLiteral(" = ? FOR UPDATE"),
                                                 {p.titulo});
        const db::Resultado baixado = c.consultar(
            QStringLiteral("SELECT BX.DT_PAGO, X.NR_OPCX, X.LANCAMENTO FROM ") + t.baixado
                + QStringLiteral(" BX JOIN fin_conta_opcx_baixa X ON X.nBAIXA = BX.nBAIXA WHERE BX.") + t.numero
                + QStringLiteral(" = ? AND BX.nBAIXA = ? FOR UPDATE"),
            {p.titulo, p.nBAIXA});
        if (titulo.vazio() || p.nBAIXA <= 0 || baixado.vazio()) {
            r.aviso = mensagens::aviso(QStringLiteral("NÃO FOI LOCALIZADA A BAIXA DA ") + tipo + QStringLiteral(" NR ")
                                       + QString::number(p.titulo) + QStringLiteral(" ,NADA FOI ESTORNADO !"));
            return r;
        }
        const QDate vencimento = v::dataDoBanco(titulo.primeira().campo(u"DT_VCTO"));
        const QDate pagamento = v::dataDoBanco(baixado.primeira().campo(u"DT_PAGO"));
        const std::optional<qint32> operacao = v::codigoDoBanco(baixado.primeira().campo(u"NR_OPCX"));
        const bool destaTela = baixado.primeira().texto(u"LANCAMENTO") == u"CTRLE DE BAIXA";

        // The register row first: what was reversed, why, by whom.
        Justificativa j;
        j.PSE = p.PSE;
        j.CES = p.CES;
        j.texto = p.justificativa;
        const QString ctrl = p.lado == Lado::Pagar ? QStringLiteral("NR DUPLICATA") : QStringLiteral("NR FATURA");
        r.NR_REGEST = GRAVAR_REG_ESTORNO(c, j, ctrl, p.titulo, {}, s);

        apagarMovimentos(c, p.nBAIXA);

        // The adjustment met at this settlement goes back off the title.
        const db::Resultado ajustes = c.consultar(
            QStringLiteral("SELECT nAJUSTE, vAJUSTAR FROM FIN_AJUSTE WHERE nBAIXA = ? AND SIT_REG = 'E' FOR UPDATE"),
            {p.nBAIXA});
        for (const db::Linha &l : ajustes) {
            const Dinheiro valor = v::dinheiroDoBanco(l.campo(u"vAJUSTAR")).value_or(Dinheiro());
            if (p.lado == Lado::Pagar) {
                if (destaTela)
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) - ?, "
                                              "vDUPLICATA = vDUPLICATA - ?, vDuplictaMO = vDUPLICATA "
                                              "WHERE NR_DUPLICATA = ?"),
                               {valor.paraBanco(), valor.paraBanco(), p.titulo});
                else
                    c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = COALESCE(vAJUSTE, 0) - ? "
                                              "WHERE NR_DUPLICATA = ?"),
                               {valor.paraBanco(), p.titulo});
            }
            c.executar(QStringLiteral("UPDATE FIN_AJUSTE SET SIT_REG = 'X' WHERE nAJUSTE = ?"), {l.inteiro(u"nAJUSTE")});
        }

        // A TED fee booked for this bill under the same operation goes with it.
        if (p.lado == Lado::Pagar && operacao) {
            const db::Resultado tarifas = c.consultar(
                QStringLiteral("SELECT D.NR_DESPESA, DD.NR_DUPLICATA, B.nBAIXA FROM FIN_DESPESA D "
                               "JOIN FIN_DESPESA_DUPLICATA DD ON DD.NR_DESPESA = D.NR_DESPESA "
                               "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = DD.NR_DUPLICATA "
                               "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                               "WHERE D.CTRLE = 'DUPLICATA' AND D.NR_CTRLE = ? AND D.DOCUMENTO = 'TARIFA TED' "
                               "AND D.SIT_REG = 'E' AND X.NR_OPCX = ? FOR UPDATE"),
                {p.titulo, *operacao});
            for (const db::Linha &l : tarifas) {
                const qint64 baixaTarifa = l.inteiro(u"nBAIXA");
                apagarMovimentos(c, static_cast<qint32>(baixaTarifa));
                c.executar(QStringLiteral("DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = ?"), {baixaTarifa});
                c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"), {baixaTarifa});
                c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = ?"),
                           {l.inteiro(u"NR_DUPLICATA")});
                c.executar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = ?"),
                           {l.inteiro(u"NR_DESPESA")});
            }
        }

        // The open status from the title's own dates, adjustment and protest.
        bool ajustado = false;
        if (p.lado == Lado::Pagar)
            ajustado = v::dinheiroDoBanco(c.valor(QStringLiteral("SELECT vAJUSTE FROM FIN_DESPESA_DUPLICATA "
                                                                 "WHERE NR_DUPLICATA = ?"),
                                                  {p.titulo}))
                           .value_or(Dinheiro())
                       != Dinheiro();
        else
            ajustado = v::dinheiroDoBanco(c.valor(QStringLiteral("SELECT SUM(vAJUSTAR) FROM FIN_AJUSTE "
                                                                 "WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
                                                  {p.titulo}))
                           .value_or(Dinheiro())
                       != Dinheiro();
        r.SPS = statusEstornado(p.lado, pagamento, vencimento, ajustado, protestado(c, p.lado, p.titulo));
        c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET SPS = ?, nLOG = 0 WHERE ") + t.numero
                       + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                   {r.SPS, p.titulo});

        c.executar(QStringLiteral("DELETE FROM ") + t.baixado + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ? AND nBAIXA = ?"),
                   {p.titulo, p.nBAIXA});
        c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                       + QStringLiteral(" = ?"),
                   {p.titulo});
        c.executar(QStringLiteral("DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = ?"), {p.nBAIXA});
        // The operation stays while another settlement still belongs to it.
        if (operacao
            && c.valor(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE NR_OPCX = ?"), {*operacao})
                   .value_or(QStringLiteral("0"))
                   == u"0")
            c.executar(QStringLiteral("DELETE FROM fin_conta_opcx WHERE NR_OPCX = ?"), {*operacao});
        r.feito = true;
        return r;
    });
}

// ---- bank statement ----

QString textoArquivoAusente()
{
    return QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !");
}

Extrato lerExtrato(const QByteArray &conteudo)
{
    // Banks write the statement in the workstation's code page; UTF-8 when it is valid.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(conteudo);
    if (utf8.hasError())
        texto = QString::fromLatin1(conteudo);

    Extrato e;
    const QStringList linhas = texto.split(u'\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas.at(i);
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (linha.trimmed().isEmpty())
            continue;
        const int numero = i + 1;
        const QStringList campos = linha.split(u';');
        if (campos.size() < 3) {
            e.erros << QStringLiteral("LINHA %1: A LINHA NÃO TEM DATA ;DESCRIÇÃO ;VALOR").arg(numero);
            continue;
        }
        LinhaExtrato l;
        l.linha = numero;
        l.data = campos.at(0).trimmed();
        l.descricao = campos.at(1).trimmed();
        l.valorTexto = campos.at(2).trimmed();
        if (!l.data.isEmpty()) {
            const std::optional<QDate> d = texto::lerDataBrasil(l.data);
            if (!d) {
                e.erros << QStringLiteral("LINHA %1: DATA INVALIDA (%2)").arg(numero).arg(l.data);
                continue;
            }
            l.dataLida = *d;
        }
        const std::optional<Dinheiro> valor = Dinheiro::doBrasil(l.valorTexto);
        if (!valor) {
            e.erros << QStringLiteral("LINHA %1: VALOR INVALIDO (%2)").arg(numero).arg(l.valorTexto);
            continue;
        }
        l.valor = *valor;
        e.linhas.push_back(l);
    }
    return e;
}

std::optional<Extrato> lerArquivoExtrato(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return lerExtrato(f.readAll());
}

std::vector<Casamento> conciliarExtrato(const std::vector<LinhaExtrato> &linhas)
{
    std::vector<Casamento> resultado(linhas.size());
    if (linhas.empty())
        return resultado;
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    QSet<qint32> usados[2];
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaExtrato &l = linhas[i];
        if (l.valor == Dinheiro())
            continue;
        const Lado lado = l.valor > Dinheiro() ? Lado::Receber : Lado::Pagar;
        const Tabelas &t = tabelas(lado);
        const NomeParte nome = nomeDaParte(c, lado, QStringLiteral("B"));
        const Dinheiro valor = l.valor > Dinheiro() ? l.valor : -l.valor;
        db::Consulta q(QStringLiteral("SELECT A.") + t.numero + QStringLiteral(" AS NUMERO, A.NR_PAR, TR.TIPO_RS, ")
                           + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo
                           + QStringLiteral(" A LEFT JOIN ") + t.cabecalho + QStringLiteral(" B ON B.") + t.lancamento
                           + QStringLiteral(" = A.") + t.lancamento
                           + QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = B.IDtRS") + nome.joins
                           + QStringLiteral(" WHERE A.SIT_REG = 'E' AND COALESCE(A.SPS, 0) < ? AND A.") + t.valor
                           + QStringLiteral(" = ?"),
                       {kStatusFechado, valor.paraBanco()});
        if (l.dataLida.isValid()) {
            const QString d = l.dataLida.toString(QStringLiteral("yyyy-MM-dd"));
            q.add(QStringLiteral("AND (A.DT_VCTO = ? OR A.DT_PPGTO = ?)"), {d, d});
        }
        q.add(QStringLiteral("ORDER BY A.") + t.numero);
        QSet<qint32> &usadosLado = usados[lado == Lado::Pagar ? 1 : 0];
        for (const db::Linha &r : c.consultar(q)) {
            const qint32 nr = static_cast<qint32>(r.inteiro(u"NUMERO"));
            if (usadosLado.contains(nr))
                continue;
            usadosLado.insert(nr);
            resultado[i] = {true, nr, r.texto(u"NR_PAR"), r.texto(u"TIPO_RS"), r.texto(u"RAZAO_SOCIAL")};
            break;
        }
    }
    return resultado;
}

// ---- party of the search ----

std::optional<qint32> codigoTipoParte(const QString &tipoRS)
{
    if (tipoRS.isEmpty())
        return std::nullopt;
    const db::Resultado r = db::lerEm(QStringLiteral("ARVENTIS"),
                                      QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ? "
                                                     "ORDER BY SIT_REG <> 'E', IDtRS LIMIT 1"),
                                      {tipoRS});
    if (r.vazio())
        return std::nullopt;
    return v::codigoDoBanco(r.primeira().campo(u"IDtRS"));
}

std::optional<ParteListada> parteDoNome(const QString &tipoRS, const QString &nome)
{
    const std::optional<qint32> tipo = codigoTipoParte(tipoRS);
    // The register of the type, as the name list reads it: a fixed table name, never typed text.
    const QString tabela = tipo ? db::tabelaDoTipoRS(*tipo) : QString();
    if (tabela.isEmpty() || nome.isEmpty())
        return std::nullopt;
    const bool grupo = *tipo == 1 || *tipo == 2 || *tipo == 4;
    const QString coluna = *tipo == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    const db::Resultado r =
        db::lerEm(QStringLiteral("ARVENTIS"),
                  QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS") + (grupo ? QStringLiteral(", CMZ") : QString())
                      + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                      + QStringLiteral(" = ? AND NOT (IDcRS <=> 4) ORDER BY SIT_REG <> 'E', CRS LIMIT 1"),
                  {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteListada p;
    p.CRS = l.texto(u"CRS");
    p.IDtRS = l.nulo(u"IDtRS") ? QString::number(*tipo) : l.texto(u"IDtRS");
    p.IDcRS = l.texto(u"IDcRS");
    if (grupo)
        p.CMZ = l.texto(u"CMZ");
    p.RAZAO_SOCIAL = l.texto(u"RAZAO_SOCIAL");
    return p;
}

} // namespace arv::lancamentos::baixa

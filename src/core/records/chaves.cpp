#include "core/records/chaves.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"

#include <algorithm>
#include <limits>

namespace arv::db {

namespace {

struct EntradaNumero {
    const char *palavra;
    const char *tabela;
    const char *coluna;
};

// First equal entry wins; "PREFATURA" and "CTRLEPF" appear twice in the suite's table.
constexpr EntradaNumero kPalavras[] = {
    {"OS", "OS", "NR_OS"},
    {"TEMPRMX", "zxtemp_rmx", "IDrmx"},
    {"TEMPRMX_CTRLEPF", "zxtemp_rmx_ctrlepf", "IDrmx"},
    {"FENTRADA", "OS_FICHAENTRADA", "NRFE"},
    {"VENDA", "VENDA", "nVDA"},
    {"RSVENDA", "VENDA_RSVDA", "nRSVDA"},
    {"COTVENDA", "VENDA_COTVDA", "NR_CVDA"},
    {"FLUXO", "FLUXO_TRABALHO", "NR_FLUXO"},
    {"PREFISCAL", "PREFISCAL", "NR_FISCAL"},
    {"PREFATURA", "FIN_RECEITA_RELFAT", "NR_FAT"},
    {"RECEITA", "FIN_RECEITA", "NR_RECEITA"},
    {"REGRA FISCAL", "FISCALZTR_REGRAS_FISCAIS", "NR_RF"},
    {"ENVIO", "OS_CTRLEPF_ENVIO", "NR_ENVIO"},
    {"CTRLEPF", "OS_CTRLEPF", "NR_CTRLEPF"},
    {"FORNECEDOR", "FORNECEDOR", "CRS"},
    {"PARTICIPANTE", "SIS_PARTICIPANTE", "COD_PART"},
    {"CHKLIST", "CHKLIST", "CHKLIST"},
    {"RME", "DEREC_RME", "RME"},
    {"VCODPROD", "SIS_PRODUTO", "CODPROD"},
    {"ENTRADA", "OS_FICHAENTRADA", "NRFE"},
    {"XMLAUTO", "FISCAL_XMLAUTO", "CODIGO"},
    {"LFSERVICO", "FISCAL_LFSERVICO", "NR_LDCFS"},
    {"LCDF", "FISCAL_LFDF", "NR_LCDF"},
    {"BAIXA", "fin_conta_opcx_baixa", "NR_BAIXA"},
    {"DESPESA", "FIN_DESPESA", "NR_DESPESA"},
    {"DUPLICATA", "FIN_DESPESA_DUPLICATA", "NR_DUPLICATA"},
    {"FATURA", "FIN_RECEITA_FATURA", "NR_FATURA"},
    {"IND_SOLPRODUCAO", "IND_SOLPRODUCAO", "NR_SP"},
    {"RMR", "DEREC_RMR", "RMR"},
    {"VDASERV", "OSVDA", "NR_OSVDA"},
    {"ESTOQUE CENTRAL", "ESTOQUE_CENTRAL", "NR_FLUXO"},
    {"OIST", "OS_OIST", "NR_OIST"},
    {"SCPRA", "COMPRA_SCPRA", "NR_SCPRA"},
    {"PCFOR", "ESTOQUE_PCFOR", "NR_PCFOR"},
    {"DEVCPRA", "ESTOQUE_DEVCPRA", "NR_DEVCPRA"},
    {"SBCKP", "OS_BACKUP_SOLTEC", "NR_STBKP"},
    {"RMERC", "DEREC_RMERC", "RMERC"},
    {"CRSTT", "CLIENTE", "CRSTT"},
    {"LOG", "ARVENTIS_LOG", "NR_LOG"},
    {"COLETA", "FISCAL_COLETA", "NR_CM"},
    {"TEMPVDA", "zxtemp_vda_pedido", "idVDA"},
    {"IVTO", "ESTOQUE_IVTO", "NR_IVTO"},
    {"CRS", "SIS_RS", "CRS"},
    {"BOLETO", "FIN_BOLETO", "NR_BOLETO"},
    {"VNRXML", "FISCAL_ARQXML_ENTRADA", "VNRXML"},
    // Numbered by this application's transfer and settlement-pendency screens.
    {"TRANSF", "TRANSFCC", "NR_TRANSF"},
    {"PENDENCIA", "FIN_AF_PDCIA", "NR_PDCIA"},
    // The freight refund's invoice number among the receivables.
    {"REEMBOLSO FRETE", "FIN_RECEITA", "NR_FATURA"},
};

} // namespace

bool tabelaDaPalavra(const QString &palavra, QString *tabela, QString *coluna)
{
    for (const EntradaNumero &e : kPalavras) {
        if (palavra == QLatin1StringView(e.palavra)) {
            *tabela = QString::fromLatin1(e.tabela);
            *coluna = QString::fromLatin1(e.coluna);
            return true;
        }
    }
    return false;
}

qint32 GERAR_NUMERO(Conexao &conexao, const QString &palavra)
{
    QString tabela, coluna;
    if (!tabelaDaPalavra(palavra, &tabela, &coluna))
        throw ErroBanco(QStringLiteral("palavra de numeração desconhecida: ") + palavra);
    if (!conexao.emTransacao())
        throw ErroBanco(QStringLiteral("GERAR_NUMERO precisa de uma transação aberta"));

    // The keyword's counter row is locked until the caller commits the row it
    // writes with the number: workstations asking at once queue on that one row,
    // never on a gap of the numbered table (where two of them would deadlock).
    //
    // A lock on a missing row is a gap lock: a counter row that is missing (a
    // database without the seed) is created first on a connection of its own,
    // committed on its own, before it is locked.
    Conexao outra = conexao.abrirOutra();
    if (!outra.valor(QStringLiteral("SELECT 1 FROM ARVENTIS_NUMERADOR WHERE PALAVRA = ?"), {palavra}))
        outra.executar(QStringLiteral("INSERT IGNORE INTO ARVENTIS_NUMERADOR (PALAVRA, ULTIMO) VALUES (?, 0)"),
                       {palavra});
    const qint64 ultimo =
        conexao.valor(QStringLiteral("SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = ? FOR UPDATE"), {palavra})
            .value_or(QString())
            .toLongLong();

    // The suite's other modules number the same tables without the counter: the
    // number also stays above every key already committed there. That key is read
    // once the lock is held (a key committed while this one waited counts), on the
    // other connection, outside this transaction's snapshot and without locking
    // the table. The names come from the fixed table above, never from the caller.
    const qint64 maior = outra.valor(QStringLiteral("SELECT MAX(") + coluna + QStringLiteral(") FROM ") + tabela)
                             .value_or(QString())
                             .toLongLong();
    const qint64 numero = std::max(ultimo, maior) + 1;
    if (numero > std::numeric_limits<qint32>::max())
        throw ErroBanco(QStringLiteral("numeração esgotada: ") + palavra);
    conexao.executar(QStringLiteral("UPDATE ARVENTIS_NUMERADOR SET ULTIMO = ? WHERE PALAVRA = ?"), {numero, palavra});
    return static_cast<qint32>(numero);
}

qint32 OBTER_ULTIMO_NUMERO(Conexao &conexao, const QString &tabela, const QString &coluna)
{
    exigirIdentificador(tabela);
    exigirIdentificador(coluna);
    const qint64 id = conexao.ultimoId();
    if (id > 0)
        return static_cast<qint32>(id);
    // A table whose key the writer set itself: its last key, read in the writer's transaction.
    const auto ultimo = conexao.valor(QStringLiteral("SELECT MAX(") + coluna + QStringLiteral(") FROM ") + tabela);
    return ultimo ? static_cast<qint32>(ultimo->toLongLong()) : 0;
}

QString VERIFICAR_REGISTRO_AUSENTE(Conexao &conexao, qint32 chave, const QString &tabela, const QString &coluna)
{
    exigirIdentificador(tabela);
    exigirIdentificador(coluna);
    const Resultado r = conexao.consultar(QStringLiteral("SELECT 1 FROM ") + tabela
                                              + QStringLiteral(" WHERE SIT_REG = 'E' AND ") + coluna
                                              + QStringLiteral(" = ? LIMIT 1"),
                                          {chave});
    return r.vazio() ? QStringLiteral("SIM") : QStringLiteral("NAO");
}

void ATUALIZAR_STATUS(const QString &tabela, const QString &coluna, qint32 chave, qint32 sps)
{
    executarEmTransacao(QStringLiteral("ARVENTIS"),
                        [&](Conexao &c) { ATUALIZAR_STATUS(c, tabela, coluna, chave, sps); });
}

void ATUALIZAR_STATUS(Conexao &c, const QString &tabela, const QString &coluna, qint32 chave, qint32 sps)
{
    exigirIdentificador(tabela);
    exigirIdentificador(coluna);
    executarEmTransacao(c, [&](Conexao &t) {
        t.executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET SPS = ? WHERE ") + coluna
                       + QStringLiteral(" = ?"),
                   {QString::number(sps), chave});
    });
}

std::vector<std::pair<QString, QString>> GRAVAR_DADOS_EMPRESA()
{
    static const char *const kColunas[] = {"ENDERECO_EMPRESA", "CIDADE_EMPRESA", "FONE_EMPRESA", "FAX_EMPRESA",
                                           "EMAIL_EMPRESA", "SITE_EMPRESA", "MENSAGEM_EMPRESA", "CNPJ_EMPRESA",
                                           "IE_EMPRESA", "CCM_EMPRESA", "SAC_EMPRESA", "HRAT_EMPRESA",
                                           "UF_EMPRESA"};
    const DadosEmpresa &d = dadosEmpresa();
    std::vector<std::pair<QString, QString>> r;
    r.emplace_back(QStringLiteral("NOME_EMPRESA"), d.nome);
    for (int i = 0; i < 13; ++i)
        if (i < d.demais.size() && !d.demais[i].isEmpty())
            r.emplace_back(QString::fromLatin1(kColunas[i]), d.demais[i]);
    return r;
}

EstadoJanelas &estadoJanelas()
{
    static EstadoJanelas e;
    return e;
}

DadosEmpresa &dadosEmpresa()
{
    static DadosEmpresa d;
    return d;
}

} // namespace arv::db

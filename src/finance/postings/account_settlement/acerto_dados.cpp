/*
 * Reads what the settlement screen shows and picks from: parties, open pending items, past
 * settlements and their items, cheques in the safe, the user's cash box and the bank or card
 * accounts. Each public function opens its own connection, runs its queries and copies the rows
 * into plain structures that outlive it. None of them writes or takes part in the save's
 * transaction, so a list can be out of date by the time the user saves. Missing rows come back as
 * an empty list, an empty optional or a structure left at its defaults.
 */
#include "finance/postings/account_settlement/acerto_dados.h"

#include "core/db/conexao.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos::acerto {

namespace v = valores;
using texto::Dinheiro;

namespace {

db::Conexao conectar()
{
    return detalhe::abrirArventis();
}

// A column that does not parse as a date is shown as its stored text instead of being dropped, and
// a null gives an empty string. A stored 5 March 2024 comes out as 05/03/2024.
QString dataTexto(const db::Campo &campo)
{
    const QDate d = v::dataDoBanco(campo);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : campo.value_or(QString());
}

// The species a supplier kind gives: the first flag set of TF_P, TF_S, TF_C.
QString especieDoFornecedor(db::Conexao &c, qint32 crs)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT TF_P, TF_S, TF_C FROM FORNECEDOR WHERE CRS = ?"), {crs});
    // An empty result, here or when no flag is set, tells lerParte to keep the species it already
    // has.
    if (r.vazio())
        return QString();
    const db::Linha &l = r.primeira();
    if (l.texto(u"TF_P") == u"S")
        return QStringLiteral("PRODUTO");
    if (l.texto(u"TF_S") == u"S")
        return QStringLiteral("SERVIÇO");
    if (l.texto(u"TF_C") == u"S")
        return QStringLiteral("CONSUMO");
    return QString();
}

} // namespace

// CAF breaks ties between parties of the same name, so the order of the list stays stable from one
// load to the next.
std::vector<std::pair<qint32, QString>> partesDoCadastro()
{
    db::Conexao c = conectar();
    std::vector<std::pair<qint32, QString>> r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT CAF, RAZAO_SOCIAL FROM FIN_AF_CADACERTO "
                                                         "WHERE SIT_AF = 'E' AND RAZAO_SOCIAL IS NOT NULL "
                                                         "ORDER BY RAZAO_SOCIAL, CAF")))
        r.emplace_back(static_cast<qint32>(l.inteiro(u"CAF")), l.texto(u"RAZAO_SOCIAL"));
    return r;
}

// Builds the party in layers: the register row, then the kind flags, then the client or supplier
// table for the resolved kind. The order matters, because the last layer is looked up by the kind
// and code that the flags may have replaced. A party that is absent or not in situation E gives
// nullopt.
std::optional<ParteAcerto> lerParte(qint32 CAF)
{
    db::Conexao c = conectar();
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM FIN_AF_CADACERTO WHERE CAF = ? AND SIT_AF = 'E'"),
                                        {CAF});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ParteAcerto p;
    p.CAF = CAF;
    p.razaoSocial = l.texto(u"RAZAO_SOCIAL");
    p.classe = l.texto(u"CLASSE");
    // The party's kind: the register's own kind and code first, then the kind flags
    // in their order, each one set overriding the one before.
    p.tipoRazao = l.texto(u"TIPO_RS");
    p.CRS = v::codigoDoBanco(l.campo(u"CRS"));
    p.especie = l.texto(u"ESPECIE_RS");
    const struct {
        const char16_t *flag;
        const char16_t *codigo;
        const char16_t *tipo;
    } flags[] = {{u"TFOR", u"CRSFOR", u"FORNECEDOR"},
                 {u"TCLI", u"COD_CLI", u"CLIENTE"},
                 {u"TFAB", u"CFABR", u"FABRICANTE"},
                 {u"TFUN", u"CF", u"FUNCIONARIO"}};
    // For example, a row with TFOR and TCLI both S, CRSFOR 12 and COD_CLI 40 passes through
    // FORNECEDOR 12 and ends as CLIENTE 40. Reordering the table would change which kind wins.
    for (const auto &f : flags) {
        if (l.texto(f.flag) != u"S")
            continue;
        p.tipoRazao = QString::fromUtf16(f.tipo);
        // A null code column leaves the code found so far in place, so a flag can change the kind
        // alone.
        if (!l.nulo(f.codigo))
            p.CRS = v::codigoDoBanco(l.campo(f.codigo));
    }
    // A client found in CLIENTE takes its species from there even when that is empty, but its
    // class replaces the register's only when it is not null.
    if (p.tipoRazao == u"CLIENTE" && p.CRS) {
        const db::Resultado cli =
            c.consultar(QStringLiteral("SELECT ESPECIE_RS, CLASSE FROM CLIENTE WHERE CRS = ?"), {*p.CRS});
        if (!cli.vazio()) {
            p.especie = cli.primeira().texto(u"ESPECIE_RS");
            if (!cli.primeira().nulo(u"CLASSE"))
                p.classe = cli.primeira().texto(u"CLASSE");
        }
    } else if (p.tipoRazao == u"FORNECEDOR" && p.CRS) {
        // The lookup reuses this function's connection. The supplier's flags win over the
        // register's species only when one of them is set.
        const QString especie = especieDoFornecedor(c, *p.CRS);
        if (!especie.isEmpty())
            p.especie = especie;
    } else if (p.tipoRazao == u"FUNCIONARIO" || p.tipoRazao == u"FABRICANTE") {
        // These two kinds have no species table to consult here, so the kind itself serves as the
        // species.
        p.especie = p.tipoRazao;
    }
    return p;
}

// Lists a party's items still in situation A on one side. Credits and debits keep their value and
// title in different columns, so each side has its own query; the shared aliases VALOR, TITULO and
// VALOR_MOEDA let one loop read both. Any TPAF other than CREDITO reads the debits.
std::vector<PendenciaLista> pendenciasAbertas(qint32 CAF, const QString &TPAF)
{
    const bool credito = TPAF == u"CREDITO";
    db::Conexao c = conectar();
    // A credit the older collection path left keeps its value in vPENDENCIA only.
    const db::Resultado r = c.consultar(
        credito ? QStringLiteral("SELECT NR_PDCIA, DT_EM, DT_VCTO, COALESCE(vFATURA, vPENDENCIA) AS VALOR, vPAGO, "
                                 "DOCUMENTO, NR_FATURA AS TITULO, MOEDA_ORIGINAL, CFMO, "
                                 "COALESCE(vFATURAMO, vRECEITAMOEDA) AS VALOR_MOEDA FROM FIN_AF_PDCIA "
                                 "WHERE TPAF = 'CREDITO' AND SIT_TITULO = 'A' AND CAF = ? ORDER BY NR_PDCIA")
                : QStringLiteral("SELECT NR_PDCIA, DT_EM, DT_VCTO, COALESCE(vDUPLICATA, VALOR_PENDENCIA, vPENDENCIA) "
                                 "AS VALOR, vPAGO, DOCUMENTO, NR_DUPLICATA AS TITULO, MOEDA_ORIGINAL, CFMO, "
                                 "vDUPLICATAMO AS VALOR_MOEDA FROM FIN_AF_PDCIA "
                                 "WHERE TPAF = 'DEBITO' AND SIT_TITULO = 'A' AND CAF = ? ORDER BY NR_PDCIA"),
        {CAF});
    std::vector<PendenciaLista> lista;
    for (const db::Linha &l : r) {
        PendenciaLista p;
        p.NR_PDCIA = static_cast<qint32>(l.inteiro(u"NR_PDCIA"));
        p.emissao = dataTexto(l.campo(u"DT_EM"));
        p.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
        p.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
        p.pago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
        // Nulls count as zero here, so the open amount always exists: a value of 100.00 with 30.00
        // paid leaves 70.00, and with no payment recorded leaves 100.00.
        p.aberto = p.valor.value_or(Dinheiro()) - p.pago.value_or(Dinheiro());
        p.documento = l.texto(u"DOCUMENTO");
        p.titulo = v::codigoDoBanco(l.campo(u"TITULO"));
        p.moeda = l.texto(u"MOEDA_ORIGINAL");
        p.cotacao = v::taxaDoBanco(l.campo(u"CFMO"));
        p.valorMoeda = v::dinheiroDoBanco(l.campo(u"VALOR_MOEDA"));
        lista.push_back(p);
    }
    return lista;
}

std::vector<AcertoLista> acertos(const QString &escolha, std::optional<qint32> CAF, const QString &situacao)
{
    // The base query already has its WHERE clause, so each branch below must add its condition
    // starting with AND.
    db::Consulta q(QStringLiteral("SELECT * FROM FIN_ACERTO WHERE SIT_REG = 'E'"));
    if (escolha == u"PENDENTES" || escolha == u"RAZAO SOCIAL") {
        q.add(QStringLiteral("AND SIT_TITULO = 'A' AND CAF = ?"), {v::codigo(CAF)});
    } else if (escolha == u"CONCLUIDOS") {
        q.add(QStringLiteral("AND SIT_TITULO = 'F' AND CAF = ?"), {v::codigo(CAF)});
    } else if (escolha == u"TODOS") {
        q.add(QStringLiteral("AND CAF = ?"), {v::codigo(CAF)});
    } else if (escolha == u"GERAL" && situacao == u"PENDENTES") {
        q.add(QStringLiteral("AND SIT_TITULO = 'A'"));
    } else if (escolha == u"GERAL" && situacao == u"CONCLUIDOS") {
        q.add(QStringLiteral("AND SIT_TITULO = 'F'"));
    } else if (!(escolha == u"GERAL" && situacao == u"TODOS")) {
        return {};
    }
    q.add(QStringLiteral("ORDER BY NR_AF"));
    db::Conexao c = conectar();
    std::vector<AcertoLista> lista;
    for (const db::Linha &l : c.consultar(q)) {
        AcertoLista a;
        a.NR_AF = static_cast<qint32>(l.inteiro(u"NR_AF"));
        a.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        a.valor = v::dinheiroDoBanco(l.campo(u"VALOR_ACERTO"));
        a.moedaPadrao = l.texto(u"MOEDA_PADRAO");
        a.CFMP = v::taxaDoBanco(l.campo(u"CFMP"));
        a.pago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
        // The foreign currency value is shown net of what was paid, with a null payment counted as
        // zero. When VALOR_ACERTOMOEDA has no value the field stays unset.
        if (const auto moeda = v::dinheiroDoBanco(l.campo(u"VALOR_ACERTOMOEDA")))
            a.valorMoeda = *moeda - a.pago.value_or(Dinheiro());
        a.moeda = l.texto(u"MOEDA_ORIGINAL");
        a.CFMO = v::taxaDoBanco(l.campo(u"CFMO"));
        a.dataPago = v::dataDoBanco(l.campo(u"DT_PAGO"));
        a.dataAcerto = v::dataDoBanco(l.campo(u"DT_AF"));
        lista.push_back(a);
    }
    return lista;
}

// Reads one settlement's rows in the order of their keys. Debit and receipt rows share the table,
// so each row's side has to be worked out before its value can be read.
std::vector<ItemAcertoLista> itensDoAcerto(qint32 NR_AF)
{
    db::Conexao c = conectar();
    std::vector<ItemAcertoLista> lista;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT * FROM FIN_RELACERTO WHERE NR_AF = ? ORDER BY NR_RELACERTO"), {NR_AF})) {
        ItemAcertoLista i;
        i.NR_DUPLICATA = v::codigoDoBanco(l.campo(u"NR_DUPLICATA"));
        i.NR_RECEITA = v::codigoDoBanco(l.campo(u"NR_RECEITA"));
        // Both null and 0 mean no payable title. A row with NR_DUPLICATA 0 and NR_RECEITA 51 is
        // therefore a receipt, and its value comes from vRECEITAMO, so this must be set before
        // valor.
        i.debito = i.NR_DUPLICATA && *i.NR_DUPLICATA != 0;
        i.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
        i.valor = v::dinheiroDoBanco(l.campo(i.debito ? u"vDUPLICATAMO" : u"vRECEITAMO"));
        i.moeda = l.texto(u"MOEDA_ORIGINAL");
        i.cotacao = v::taxaDoBanco(l.campo(u"CFMO"));
        i.tipo = l.texto(u"TIPO_OPFI");
        i.forma = l.texto(u"FORMA_OPFI");
        i.operacao = l.texto(u"OPERACAO_FINANCEIRA");
        i.conta = l.texto(u"NR_CONTA");
        i.cheque = l.texto(u"NR_CHQ");
        i.dataPago = dataTexto(l.campo(u"DT_PAGO"));
        i.pago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
        i.moedaPago = l.texto(u"MOEDA_PAGO");
        i.cotacaoPago = v::taxaDoBanco(l.campo(u"CFMPAGO"));
        lista.push_back(i);
    }
    return lista;
}

// Searches open pending items on one side, across all parties unless escolha narrows it. Only
// CREDITOS selects credits; any other tipo selects debits.
std::vector<ConsultaLista> consultarPendencias(const QString &tipo, const QString &escolha,
                                               std::optional<qint32> CAF, std::optional<qint32> NR_PDCIA)
{
    const QString lado = tipo == u"CREDITOS" ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO");
    // The left join keeps items whose party is missing from the register. The party's name needs
    // the alias RAZAO_PARTE because p.* already brings a RAZAO_SOCIAL of its own.
    db::Consulta q(QStringLiteral("SELECT p.*, a.RAZAO_SOCIAL AS RAZAO_PARTE FROM FIN_AF_PDCIA p "
                                  "LEFT JOIN FIN_AF_CADACERTO a ON a.CAF = p.CAF WHERE p.TPAF = ? AND p.SIT_TITULO = 'A'"),
                   {lado});
    if (escolha == u"RAZAO SOCIAL")
        q.add(QStringLiteral("AND p.CAF = ?"), {v::codigo(CAF)});
    else if (escolha == u"PENDENCIA" && tipo != u"PENDENCIAS")
        q.add(QStringLiteral("AND p.NR_PDCIA = ?"), {v::codigo(NR_PDCIA)});
    if (tipo != u"PENDENCIAS")
        q.add(QStringLiteral("ORDER BY p.NR_PDCIA"));
    db::Conexao c = conectar();
    std::vector<ConsultaLista> lista;
    for (const db::Linha &l : c.consultar(q)) {
        ConsultaLista i;
        i.NR_PDCIA = static_cast<qint32>(l.inteiro(u"NR_PDCIA"));
        // The name stored on the item wins, and the register's current name fills in only when the
        // item has none.
        i.razaoSocial = l.nulo(u"RAZAO_SOCIAL") ? l.texto(u"RAZAO_PARTE") : l.texto(u"RAZAO_SOCIAL");
        i.CAF = v::codigoDoBanco(l.campo(u"CAF"));
        i.emissao = dataTexto(l.campo(u"DT_EM"));
        i.vencimento = v::dataDoBanco(l.campo(u"DT_VCTO"));
        i.TPAF = l.texto(u"TPAF");
        const bool credito = i.TPAF == u"CREDITO";
        // The title's value comes first and the pending value stands in when it is null: a credit
        // with null vFATURA and vPENDENCIA 80.00 shows 80.00.
        i.valor = credito ? v::dinheiroDoBanco(l.nulo(u"vFATURA") ? l.campo(u"vPENDENCIA") : l.campo(u"vFATURA"))
                          : v::dinheiroDoBanco(l.nulo(u"vDUPLICATA") ? l.campo(u"VALOR_PENDENCIA") : l.campo(u"vDUPLICATA"));
        i.pago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
        // Unlike in pendenciasAbertas, an item without a value keeps its open amount unset rather
        // than counting as zero.
        if (i.valor)
            i.aberto = *i.valor - i.pago.value_or(Dinheiro());
        i.dataAcerto = dataTexto(l.campo(u"DT_AF"));
        i.NR_AF = v::codigoDoBanco(l.campo(u"NR_AF"));
        i.documento = l.texto(u"DOCUMENTO");
        if (credito)
            i.titulo = v::codigoDoBanco(l.campo(u"NR_FATURA"));
        else if (i.TPAF == u"DEBITO")
            i.titulo = v::codigoDoBanco(l.campo(u"NR_DUPLICATA"));
        i.moeda = l.texto(u"MOEDA_ORIGINAL");
        i.cotacao = l.texto(u"CFMO");
        i.valorMoeda = v::dinheiroDoBanco(credito ? l.campo(u"vFATURAMO") : l.campo(u"vDUPLICATAMO"));
        i.dataPago = dataTexto(l.campo(u"DT_PAGO"));
        i.situacao = l.texto(u"SIT_TITULO");
        lista.push_back(i);
    }
    return lista;
}

// Lists the cheques held in the safe, those whose register situation is not F. COALESCE takes the
// first non-null of each pair of column names, so rows written under either set of names fill the
// same fields.
std::vector<ChequeCofre> chequesNoCofre()
{
    db::Conexao c = conectar();
    // Cheques only: the safe also holds its cash row. The central cash keeps some
    // of the cheque's data under names of its own.
    const db::Resultado r = c.consultar(QStringLiteral(
        "SELECT NR_FATURA, RAZAO_SOCIAL, COALESCE(VALOR_COFRE, vCOFRE) AS VALOR, DT_MOVE, DT_VCTO, NR_CHQ, "
        "FANTASIA_BANCO, DT_CHQ, NR_BCO, COALESCE(CC_CHQ, NR_CONTACHEQUE) AS CONTA, "
        "COALESCE(AG_CHQ, AGENCIA_BCOCHEQUE) AS AGENCIA, COALESCE(CPFCNPJ_CHQ, NR_CPFCHEQUE) AS CPFCNPJ, "
        "COALESCE(RGIE_CHQ, NR_RGCHEQUE) AS RGIE, COALESCE(TEL_CHQ, NR_TELCHEQUE) AS TELEFONE, "
        "COALESCE(TITULAR_CHQ, NOME_TITULARCHEQUE) AS TITULAR, END_CLIBALCAO, COALESCE(NR_COMP, PRACA) AS PRACA, "
        "TP_CC FROM COFRE WHERE SIT_REG <> 'F' AND NR_CHQ IS NOT NULL AND NR_CHQ <> '' "
        "ORDER BY NR_FATURA, NR_COFRE"));
    std::vector<ChequeCofre> lista;
    for (const db::Linha &l : r) {
        ChequeCofre k;
        k.NR_FATURA = v::codigoDoBanco(l.campo(u"NR_FATURA"));
        k.razaoSocial = l.texto(u"RAZAO_SOCIAL");
        k.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
        k.dataMovimento = l.texto(u"DT_MOVE");
        k.vencimento = l.texto(u"DT_VCTO");
        k.NR_CHQ = l.texto(u"NR_CHQ");
        k.banco = l.texto(u"FANTASIA_BANCO");
        k.dataCheque = l.texto(u"DT_CHQ");
        k.NR_BCO = l.texto(u"NR_BCO");
        k.conta = l.texto(u"CONTA");
        k.agencia = l.texto(u"AGENCIA");
        k.cpfCnpj = l.texto(u"CPFCNPJ");
        k.rgIe = l.texto(u"RGIE");
        k.telefone = l.texto(u"TELEFONE");
        k.titular = l.texto(u"TITULAR");
        k.endereco = l.texto(u"END_CLIBALCAO");
        k.praca = l.texto(u"PRACA");
        // A null account type leaves the field empty. Otherwise F gives FISICA and any other
        // content gives JURIDICA.
        if (!l.nulo(u"TP_CC"))
            k.tipoConta = l.texto(u"TP_CC") == u"F" ? QStringLiteral("FISICA") : QStringLiteral("JURIDICA");
        lista.push_back(k);
    }
    return lista;
}

// Turns a captured cheque into the issuer's data for display. The values are read from what
// contaComoGravada returns, not from the argument, so the bank lookup and the fields shown agree
// with that form. An unknown bank gives an empty name.
EmitenteCheque emitenteDoCheque(const tesouraria::ChequeRecebido &cheque)
{
    const tesouraria::ChequeRecebido k = tesouraria::contaComoGravada(cheque);
    db::Conexao c = conectar();
    EmitenteCheque e;
    e.banco = c.valor(QStringLiteral("SELECT FANTASIA_BANCO FROM FINZTR_BANCO_CENTRAL WHERE NR_BCO = ?"), {k.NR_BCO})
                  .value_or(QString());
    e.titular = k.TITULAR_CHQ;
    // A company number takes precedence, and the personal one is used only when CNPJ is empty.
    e.cpfCnpj = !k.CNPJ.isEmpty() ? k.CNPJ : k.CPF;
    e.rgIe = k.RGIE_CHQ;
    // Trimming removes the joining space when the area code or the number is empty, so a cheque
    // with neither gives an empty phone.
    e.telefone = QString(k.DDD + u' ' + k.TEL_CHQ).trimmed();
    e.endereco = k.END_CLIBALCAO;
    e.praca = k.NR_COMP;
    e.tipoConta = k.pessoaFisica ? QStringLiteral("FISICA") : QStringLiteral("JURIDICA");
    return e;
}

// Works in two steps: the user's first active cash account by name, then the lowest numbered open
// session on that account. The account name is returned only together with a session, so a user
// with an account but no open session gets the same empty result as one with no account.
CaixaDoUsuario caixaDoUsuario(qint32 CUS)
{
    db::Conexao c = conectar();
    CaixaDoUsuario caixa;
    const std::optional<QString> conta = c.valor(
        QStringLiteral("SELECT CONTA_INTERNA FROM FIN_CTACXA_CADCTACAIXA WHERE CF_CXA = ? AND SIT_REG = 'E' "
                       "ORDER BY CONTA_INTERNA LIMIT 1"),
        {CUS});
    if (!conta)
        return caixa;
    const db::Resultado r = c.consultar(QStringLiteral("SELECT NR_OPCXA, NOME_OPERADOR, CONTA_INTERNA FROM "
                                                       "FIN_CTACXA_SALDO WHERE CONTA_INTERNA = ? AND SIT_CXA = 'A' "
                                                       "ORDER BY NR_OPCXA LIMIT 1"),
                                        {*conta});
    if (r.vazio())
        return caixa;
    caixa.contaInterna = r.primeira().texto(u"CONTA_INTERNA");
    caixa.NR_OPCXA = v::codigoDoBanco(r.primeira().campo(u"NR_OPCXA"));
    caixa.operador = r.primeira().texto(u"NOME_OPERADOR");
    return caixa;
}

// The sort puts rows in situation E first and then the lowest code. An operation that has only
// rows in other situations still resolves, which keeps its code available.
std::optional<qint32> codigoOperacao(const QString &operacao)
{
    db::Conexao c = conectar();
    return v::codigoDoBanco(
        c.valor(QStringLiteral("SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ? "
                               "ORDER BY (SIT_REG = 'E') DESC, OPFI LIMIT 1"),
                {operacao}));
}

// Takes the administrator's active card account, the lowest numbered when there are several, or
// nullopt when there is none.
std::optional<ContaCartao> contaCartao(const QString &administradora)
{
    db::Conexao c = conectar();
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM FIN_CONTACARTAO WHERE NOME_ADMINISTRADORA = ? "
                                                       "AND SIT_REG = 'E' ORDER BY NR_CONTACARTAO LIMIT 1"),
                                        {administradora});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ContaCartao k;
    k.codigoAdm = l.texto(u"CODIGO_ADM");
    k.cartao = l.texto(u"CARTAO_CREDITO");
    k.contaCorrente = l.texto(u"CONTA_CORRENTE");
    // A rate with no stored value becomes a default Taxa, so callers get a plain value and cannot
    // tell a missing rate from that default.
    k.taxaCredito = v::taxaDoBanco(l.campo(u"TX_CREDITO")).value_or(texto::Taxa());
    k.taxaFinanciamento = v::taxaDoBanco(l.campo(u"TX_FIN")).value_or(texto::Taxa());
    k.taxaDebito = v::taxaDoBanco(l.campo(u"TX_DEBITO")).value_or(texto::Taxa());
    return k;
}

// What conta holds depends on the operation: for CARTAO CREDITO it is matched as a card and the
// administrator's name is returned, otherwise it is matched as a bank account and the bank's name
// is returned.
std::optional<QString> bancoDaConta(const QString &conta, const QString &operacao)
{
    db::Conexao c = conectar();
    if (operacao == op::CARTAO_CREDITO)
        return c.valor(QStringLiteral("SELECT NOME_ADMINISTRADORA FROM FIN_CAD_ADM WHERE CARTAO_CREDITO = ? "
                                      "AND SIT_REG = 'E' ORDER BY NR_CADADM LIMIT 1"),
                       {conta});
    // The account by the older register's name, or by the movement account that is the same bank account.
    return c.valor(QStringLiteral("SELECT cc.FANTASIA_BANCO FROM FIN_CTACC_CADASTRO cc "
                                  "LEFT JOIN FIN_CONTA c ON c.cCTA = cc.cCTA AND c.SIT_REG = 'E' "
                                  "WHERE cc.CONTA_CORRENTE = ? OR c.NOME_CONTA = ? "
                                  "ORDER BY cc.CONTA_CORRENTE = ? DESC LIMIT 1"),
                   {conta, conta, conta});
}

} // namespace arv::lancamentos::acerto

/*
 * Reads and writes the mail messages of SIS_CORREIO, with the lists and addresses the mail screens
 * need. Rows are not physically deleted here: SIT_REG 'E' marks a live row and 'X' a deleted
 * message, and the message queries look only at 'E'. Listing, inserting and changing status go
 * through shared message routines, which receive the table's description or the SQL from here.
 * lerMensagem and lerParteCorreio both turn an IDcep into an address through lerEnderecoCep. The
 * writers that take a connection let a caller use its own; their short forms open one.
 */
#include "services/mail/correio_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "parties/cep_dados.h"

namespace arv::servicos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The two column names must be among those the query selects; the items keep the order of its
// ORDER BY.
std::vector<ItemCorreio> itens(const QString &sql, const QString &colunaCodigo, const QString &colunaTexto)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(sql);
    std::vector<ItemCorreio> lista;
    lista.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        lista.push_back({static_cast<qint32>(l.inteiro(colunaCodigo)), l.texto(colunaTexto)});
    return lista;
}

// NULL is read as empty text, which is no number, so NULL, "" and "abc" all give nothing while
// "12" gives 12. A number too large for 32 bits also gives nothing.
std::optional<qint32> inteiroOuNada(const db::Campo &c)
{
    bool ok = false;
    const qint32 n = c.value_or(QString()).toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// The condition starts with AND because it can only follow another condition in a WHERE.
constexpr TabelaMensagens kCorreio{u"SIS_CORREIO", u"NR_MSG", u" AND SIT_REG = 'E'"};

// The area code of a city, the first row of its codes.
QString dddDoMunicipio(db::Conexao &c, const QString &cMun)
{
    if (cMun.isEmpty())
        return QString();
    // A city may have several codes; the ordering makes the choice repeatable, so 11 and 19 give
    // 11 each time. A city without one gives empty text.
    return c.valor(QStringLiteral("SELECT DDD FROM ztr_cidade_ddd WHERE cMun = ? ORDER BY DDD LIMIT 1"), {cMun})
        .value_or(QString());
}

} // namespace

std::vector<ItemCorreio> usuariosDoCorreio()
{
    // CUS as the second sort key gives users of the same name a fixed order.
    return itens(QStringLiteral("SELECT CUS, NOME FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND NOME IS NOT NULL "
                                "ORDER BY NOME, CUS"),
                 QStringLiteral("CUS"), QStringLiteral("NOME"));
}

std::vector<ItemCorreio> prioridadesDoCorreio()
{
    return itens(QStringLiteral("SELECT sMSG, STATUS_MSG FROM sis_correio_statusmsg WHERE SIT_REG = 'E' "
                                "AND STATUS_MSG IS NOT NULL ORDER BY STATUS_MSG"),
                 QStringLiteral("sMSG"), QStringLiteral("STATUS_MSG"));
}

std::vector<ItemCorreio> tiposDeRemetente()
{
    return itens(QStringLiteral("SELECT IDtREMT, TIPO_REMETENTE FROM sis_correio_idremetente WHERE SIT_REG = 'E' "
                                "AND SEL = 'S' AND TIPO_REMETENTE IS NOT NULL ORDER BY TIPO_REMETENTE"),
                 QStringLiteral("IDtREMT"), QStringLiteral("TIPO_REMETENTE"));
}

std::vector<ItemCorreio> mensagensProntas()
{
    // The screen's own two texts, not a register's.
    return {{1, QStringLiteral("RETORNAR A LIGAÇAO")}, {2, QStringLiteral("CLIENTE COBRA POSICAO OS")}};
}

std::vector<MensagemListada> carregarCaixa(std::optional<qint32> cus, std::optional<qint32> nrMsg,
                                           const QString &caixa, const QString &ordem)
{
    // The fixed WHERE lets each filter below simply start with AND. The left join keeps messages
    // whose priority has no row in the status table.
    db::Consulta q(QStringLiteral("SELECT A.NR_MSG AS NR, A.NOME_REDATOR, A.NOME_EMITENTE, A.ASSUNTO, A.DT_EM, "
                                  "A.HR_EM AS HORA, A.SPS, A2.STATUS_MSG AS STATUS FROM SIS_CORREIO A "
                                  "LEFT JOIN sis_correio_statusmsg A2 ON A2.sMSG = A.sMSG "
                                  "WHERE A.SIT_REG = 'E'"));
    // The two filters add up: with both given, a message addressed to another user gives an empty
    // list.
    if (cus)
        q.add(QStringLiteral("AND A.cUS_Dest = ?"), {*cus});
    if (nrMsg)
        q.add(QStringLiteral("AND A.NR_MSG = ?"), {*nrMsg});
    // Four captions stand against three statuses, the pending box having none of its own. The
    // captions must equal the screen's letter for letter, since a text that matches none filters
    // nothing.
    static constexpr CaixasPorStatus caixas{u"MENSAGEM MOVAS",     u"MENSAGEM LIDAS",     u"MENSAGEM ARQUIVADAS",
                                            u"MENSAGEM PENDENTE",  statusCorreio::NOVA, statusCorreio::LIDA,
                                            statusCorreio::ARQUIVADA};
    // SIT_REG and sMSG exist in both joined tables, so a column named without the "A." prefix
    // could be ambiguous.
    return lerCaixa(std::move(q), kCorreio, QStringLiteral("A."), caixas, caixa, ordem);
}

std::optional<MensagemLida> lerMensagem(qint32 nrMsg)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The joined tables are not filtered by SIT_REG or SEL, so an old message still shows a sender
    // kind or priority no longer offered. NOME is the user stored in CUS, not the addressee in
    // cUS_Dest.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_MSG, A.cUS_Dest, A.IDtREMT, A.NOME_REDATOR, A.NOME_EMITENTE, A.ASSUNTO, A.TEXTO, "
                       "A.IDcep, A.NUMERO, A.COMPLEMENTO, A.sMSG, A.DT_EM, A.HR_EM, A1.TIPO_REMETENTE, A2.STATUS_MSG, "
                       "U.NOME FROM SIS_CORREIO A "
                       "LEFT JOIN sis_correio_idremetente A1 ON A1.IDtREMT = A.IDtREMT "
                       "LEFT JOIN sis_correio_statusmsg A2 ON A2.sMSG = A.sMSG "
                       "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                       "WHERE A.SIT_REG = 'E' AND A.NR_MSG = ?"),
        {nrMsg});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    MensagemLida m;
    m.NR_MSG = static_cast<qint32>(l.inteiro(u"NR_MSG"));
    m.cUS_Dest = l.campo(u"cUS_Dest");
    m.IDtREMT = l.campo(u"IDtREMT");
    m.NOME_REDATOR = l.campo(u"NOME_REDATOR");
    m.NOME_EMITENTE = l.campo(u"NOME_EMITENTE");
    m.ASSUNTO = l.campo(u"ASSUNTO");
    m.TEXTO = l.campo(u"TEXTO");
    m.IDcep = l.campo(u"IDcep");
    m.NUMERO = l.campo(u"NUMERO");
    m.COMPLEMENTO = l.campo(u"COMPLEMENTO");
    m.sMSG = l.campo(u"sMSG");
    m.DT_EM = l.campo(u"DT_EM");
    m.HR_EM = l.campo(u"HR_EM");
    m.TIPO_REMETENTE = l.campo(u"TIPO_REMETENTE");
    m.STATUS_MSG = l.campo(u"STATUS_MSG");
    m.NOME_USUARIO = l.campo(u"NOME");
    // Without a usable IDcep, or without its postal row, the message is still returned and the
    // address texts stay empty.
    if (const std::optional<qint32> id = inteiroOuNada(m.IDcep)) {
        if (const std::optional<EnderecoCep> e = lerEnderecoCep(*id)) {
            m.CEP = e->CEP;
            m.ENDERECO = e->ENDERECO;
            m.BAIRRO = e->BAIRRO;
            m.CIDADE = e->CIDADE;
            m.UF = e->UF;
            m.DDD = e->DDD;
        }
    }
    return m;
}

qint32 GRAVAR_SIS_CORREIO(const NovaMensagem &m)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return GRAVAR_SIS_CORREIO(c, m);
}

qint32 GRAVAR_SIS_CORREIO(db::Conexao &c, const NovaMensagem &m)
{
    // The values follow the column list one by one, so both must change together. A CUS of 0 is
    // stored as NULL, for which lerMensagem finds no user name. The date is the caller's, the hour
    // comes from horaBanco, and the status starts as NOVA.
    return inserirMensagem(
        c,
        QStringLiteral("INSERT INTO SIS_CORREIO (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, "
                       "TEXTO, IDcep, NUMERO, COMPLEMENTO, sMSG, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {m.cUS_Dest, numeroOuNulo(m.IDtREMT), db::textoOuNulo(m.NOME_REDATOR), db::textoOuNulo(m.NOME_EMITENTE),
         db::textoOuNulo(m.ASSUNTO), db::textoOuNulo(m.TEXTO), numeroOuNulo(m.IDcep), db::textoOuNulo(m.NUMERO),
         db::textoOuNulo(m.COMPLEMENTO), numeroOuNulo(m.sMSG), m.CUS ? db::Valor(m.CUS) : db::Valor::nulo(),
         m.DT_EM.toString(u"yyyy-MM-dd"), db::horaBanco(), statusCorreio::NOVA});
}

bool GRAVAR_POSICAO(qint32 nrMsg, Posicao posicao, const QDate &dataSessao)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return GRAVAR_POSICAO(c, nrMsg, posicao, dataSessao);
}

bool GRAVAR_POSICAO(db::Conexao &c, qint32 nrMsg, Posicao posicao, const QDate &dataSessao)
{
    // The message's status and the commit are the message writer's; the stamp
    // has no tag of its own.
    db::PassoAtual passo;
    return db::comPassos(111, passo, [&] {
        return db::emTransacao(c, [&](db::Conexao &con) {
            // Cleared before the status change, so a failure there is not put down to the stamp.
            passo = {};
            // Under the message's lock: of two workstations stamping one message, the
            // second finds the first's stamp row.
            if (!marcarSobTrava(con, kCorreio, nrMsg,
                                posicao == Posicao::Ler ? statusCorreio::LIDA : statusCorreio::ARQUIVADA))
                return false;
            // Set only now and dropped when this body ends, so it covers the stamp's statements
            // but neither the status change before them nor the commit after them.
            const db::NoPasso no(passo, 0, "GRAVAR_SIS_CORREIO_ARQPOSICAO");
            const QString data = dataSessao.toString(u"yyyy-MM-dd");
            const QString hora = db::horaBanco();
            // The stamp row decides what is written. Read on the 3rd, the message gets DT_LER;
            // opened again on the 5th, nothing changes; archived on the 9th, it gets DT_ARQ and
            // keeps the 3rd as its read date.
            const bool carimbada = !con.consultar(QStringLiteral("SELECT NR_MSG FROM SIS_CORREIO_ARQPOSICAO "
                                                                 "WHERE NR_MSG = ? AND SIT_REG = 'E'"),
                                                  {nrMsg})
                                        .vazio();
            if (!carimbada)
                // The first stamp is the read moment, also of a message archived unread.
                con.executar(QStringLiteral("INSERT INTO SIS_CORREIO_ARQPOSICAO (NR_MSG, DT_LER, HR_LER, SIT_REG) "
                                            "VALUES (?, ?, ?, 'E')"),
                             {nrMsg, data, hora});
            else if (posicao == Posicao::Arquivar)
                con.executar(QStringLiteral("UPDATE SIS_CORREIO_ARQPOSICAO SET DT_ARQ = ?, HR_ARQ = ?, SIT_REG = 'E' "
                                            "WHERE NR_MSG = ? AND SIT_REG = 'E'"),
                             {data, hora, nrMsg});
            // True also when no stamp had to be written: the status was set, which is what the
            // caller asks about.
            return true;
        });
    });
}

bool EXCLUIR_SIS_CORREIO(qint32 nrMsg)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &con) {
        // The condition on 'E' makes the update its own test: of two deletions of one message, the
        // second changes no row and returns false.
        return con.executar(QStringLiteral("UPDATE SIS_CORREIO SET SIT_REG = 'X' WHERE NR_MSG = ? AND SIT_REG = 'E'"),
                            {nrMsg})
               > 0;
    });
}

std::optional<EnderecoCep> lerEnderecoCep(qint32 idCep)
{
    const std::optional<partes::CepLido> cep = partes::lerCep(idCep, false);
    if (!cep)
        return std::nullopt;
    // Opened only once the postal row is found; the connection serves the area code, which comes
    // from the city and not from the postal row.
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return EnderecoCep{cep->CEP,  cep->ENDERECO, cep->BAIRRO, cep->CIDADE, cep->UF.value_or(QString()),
                       dddDoMunicipio(c, cep->cMun)};
}

QString ParteCorreio::nome() const
{
    // A NULL registered name gives empty text even for a branch that has a name of its own.
    if (!RAZAO_SOCIAL)
        return QString();
    // A branch whose NOME_FILIAL is NULL gives empty text; it does not fall back to RAZAO_SOCIAL.
    return CADASTRO.value_or(QString()) == u"FILIAL" ? NOME_FILIAL.value_or(QString()) : *RAZAO_SOCIAL;
}

std::optional<ParteCorreio> lerParteCorreio(qint32 idtRS, qint32 crs)
{
    const std::optional<db::Linha> l = db::detalhesDaParte(idtRS, crs);
    if (!l)
        return std::nullopt;
    // The registers do not share all their columns, so each is looked for before it is read; a
    // missing column ends up as NULL, like an empty one.
    const auto campo = [&l](QStringView nome) { return l->tem(nome) ? l->campo(nome) : db::Campo(); };
    ParteCorreio p;
    p.RAZAO_SOCIAL = campo(u"RAZAO_SOCIAL");
    p.NOME_FILIAL = campo(u"NOME_FILIAL");
    p.CADASTRO = campo(u"CADASTRO");
    p.TIPO_RS = campo(u"TIPO_RS");
    p.NUMERO = campo(u"NUMERO");
    p.COMPLEMENTO = campo(u"COMPLEMENTO");
    p.TELEFONE = campo(u"TELEFONE");
    p.EMAIL = campo(u"EMAIL");
    p.CLASSE = campo(u"CLASSE");
    p.CNPJ = campo(u"CNPJ");
    p.CPF = campo(u"CPF");
    p.IE = campo(u"IE");
    p.RG = campo(u"RG");
    p.CONTATO_PRINCIPAL = campo(u"CONTATO_PRINCIPAL");
    p.FAX = campo(u"FAX");
    p.CELULAR = campo(u"CELULAR");
    // Street, district, city, state, postal code and area code come from the postal row, while
    // NUMERO and COMPLEMENTO were taken from the party's own row above. A party without a postal
    // row is still returned.
    if (const std::optional<qint32> id = inteiroOuNada(campo(u"IDcep"))) {
        if (const std::optional<EnderecoCep> e = lerEnderecoCep(*id)) {
            p.ENDERECO = e->ENDERECO;
            p.BAIRRO = e->BAIRRO;
            p.CIDADE = e->CIDADE;
            p.UF = e->UF;
            p.CEP = e->CEP;
            p.DDD = e->DDD;
        }
    }
    return p;
}

} // namespace arv::servicos

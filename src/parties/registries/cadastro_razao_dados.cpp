/*
 * Reads, inserts, updates and marks as deleted the party rows of several register tables through
 * one set of functions. A RegistroRazao names the table and flags which optional columns and joins
 * it has, and the SQL is assembled from those flags. In lerRazao the flags that add a join also
 * guard the reading of its columns, so the two must change together. Writes gather parallel lists
 * of columns and values in colunasDescritivas, then run inside a transaction after the row and
 * postal-code checks. A live row has SIT_REG 'E', and deletion turns it to 'X' without removing
 * it.
 */
#include "parties/registries/cadastro_razao_dados.h"


#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/consultas_validacao.h"
#include "core/records/tipos_parte.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

namespace arv::partes {

namespace {

// Used where a function opens its own connection; inserting and updating work on the connection
// the caller hands in.
const QString kConexao = QStringLiteral("ARVENTIS");

using db::codigoOuNulo;
using db::textoOuNulo;

QString t(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna);
}

} // namespace

// Table and column names cannot be bound as ? values, so they are joined into the SQL text through
// exigirIdentificador. Deleted rows and NULL names are left out, and equal names come in code
// order so the list stays stable between calls.
std::vector<ItemCodigo> itensComCodigo(const QString &tabela, const QString &colunaNome, const QString &colunaCodigo)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT ") + db::exigirIdentificador(colunaNome) + u", "
                                        + db::exigirIdentificador(colunaCodigo) + QStringLiteral(" FROM ")
                                        + db::exigirIdentificador(tabela) + QStringLiteral(" WHERE SIT_REG = 'E' AND ")
                                        + colunaNome + QStringLiteral(" IS NOT NULL ORDER BY ") + colunaNome + u", "
                                        + colunaCodigo);
    std::vector<ItemCodigo> itens;
    itens.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        itens.push_back({l.texto(colunaNome), l.inteiro(colunaCodigo)});
    return itens;
}

// Gives nothing when no row has this code, or when the row is not live and the register does not
// show deleted ones. The lookups are LEFT JOINs, so a party with a missing city or type row is
// still returned, without those details.
std::optional<RazaoLida> lerRazao(const RegistroRazao &r, qint64 crs)
{
    // A.* already brings the party's own IDcep and IDcRS, so the same keys from the joined tables
    // get aliases such as C_IDcep and E_IDcRS. Comparing the two tells whether the lookup row
    // exists.
    db::Consulta q(QStringLiteral(
        "SELECT A.*, C.IDcep AS C_IDcep, C.CEP, C.ENDERECO, B.cBAIRRO AS B_cBAIRRO, B.BAIRRO, S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO, "
        "P.cPAIS, P.PAIS, R.REGIAO, W.CLG AS W_CLG, W.LOGRADOURO, D.NOME_CCE, E.IDcRS AS E_IDcRS, "
        "E.CADASTRO AS E_CADASTRO"));
    // The name of the type column varies by register; the fixed alias G_TIPO lets the reading
    // below use one name for them all.
    if (!r.tabelaTipos.isEmpty())
        q.add(QStringLiteral(", G.") + db::exigirIdentificador(r.colunaTipo) + QStringLiteral(" AS G_TIPO"));
    if (!r.tabelaEspecies.isEmpty())
        q.add(QStringLiteral(", A1.IDeRS AS A1_IDeRS, A1.ESPECIE_RS"));
    if (r.temAgencia)
        q.add(QStringLiteral(", BC.FANTASIA_BANCO"));
    if (r.temClasseAdm)
        q.add(QStringLiteral(", K.TIPO_RSADM"));
    // The address is a chain: the party's key finds the postal code, which finds the district,
    // then city, state and country. A gap at one link leaves the later ones NULL: with no district
    // row, the region, city, state and country are missing too. The pieces carry no leading space,
    // so this relies on add to part them.
    q.add(QStringLiteral("FROM ") + db::exigirIdentificador(r.tabela)
          + QStringLiteral(" A LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep "
                           "LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
                           "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
                           "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
                           "LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS "
                           "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
                           "LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG "
                           "LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE "
                           "LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS"));
    if (!r.tabelaTipos.isEmpty())
        q.add(QStringLiteral("LEFT JOIN ") + db::exigirIdentificador(r.tabelaTipos) + QStringLiteral(" G ON G.IDtRS = A.IDtRS"));
    if (!r.tabelaEspecies.isEmpty())
        q.add(QStringLiteral("LEFT JOIN ") + db::exigirIdentificador(r.tabelaEspecies)
              + QStringLiteral(" A1 ON A1.IDeRS = A.IDeRS"));
    if (r.temAgencia)
        q.add(QStringLiteral("LEFT JOIN FINZTR_BANCO_CENTRAL BC ON BC.NR_BCO = A.NR_BCO"));
    if (r.temClasseAdm)
        q.add(QStringLiteral("LEFT JOIN sis_rs_administradora_tipo K ON K.cRSADM = A.cRSADM"));
    q.add(QStringLiteral("WHERE A.CRS = ?"), {static_cast<long long>(crs)});
    // Left out for registers that show deleted parties, which makes their 'X' rows readable here
    // as well.
    if (!r.mostraExcluido)
        q.add(QStringLiteral("AND A.SIT_REG = 'E'"));

    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    const db::Resultado res = c.consultar(q);
    if (res.vazio())
        return std::nullopt;
    const db::Linha &l = res.primeira();
    RazaoLida x;
    DadosRazao &d = x.d;
    d.CRS = t(l, u"CRS");
    d.IDcRS = t(l, u"IDcRS");
    d.IDtRS = t(l, u"IDtRS");
    d.RAZAO_SOCIAL = t(l, u"RAZAO_SOCIAL");
    d.FANTASIA = t(l, u"FANTASIA");
    // The address shown is the postal-code row the party's key finds: a key whose
    // row is gone shows, and keeps, no address, unless the register keeps its own.
    d.IDcep = t(l, r.cepDoRegistro ? u"IDcep" : u"C_IDcep");
    d.NUMERO = t(l, u"NUMERO");
    d.COMPLEMENTO = t(l, u"COMPLEMENTO");
    d.CCE = t(l, u"CCE");
    d.CNPJ = t(l, u"CNPJ");
    d.IE = t(l, u"IE");
    d.TELEFONE = t(l, u"TELEFONE");
    d.FAX = t(l, u"FAX");
    d.EMAIL = t(l, u"EMAIL");
    // The partner registers neither read nor write SITE; colunasSocio has no such column.
    if (!r.temSocio)
        d.SITE = t(l, u"SITE");
    d.CONTATO_PRINCIPAL = t(l, u"CONTATO_PRINCIPAL");
    // Apart from the partner case, these are the same flags under which colunasDescritivas writes
    // the column.
    if (r.temFantasiaIe && r.temReferencia && !r.temSocio)
        d.LOCAL_REFERENCIA = t(l, u"LOCAL_REFERENCIA");
    if (r.temEtiqueta)
        d.ETIQUETA = t(l, u"ETIQUETA");
    // The share and the capital are handed over as raw fields, and d.PartSoc and d.vCAPSOCIAL are
    // not filled here. If they are still empty at an update, colunasSocio leaves the stored values
    // alone.
    if (r.temSocio) {
        d.CELULAR = t(l, u"CELULAR");
        d.OC_EP = t(l, u"OC_EP");
        x.PartSoc_lido = l.campo(u"PartSoc");
        x.vCAPSOCIAL_lido = l.campo(u"vCAPSOCIAL");
        x.OC_EP_lido = l.campo(u"OC_EP");
    }
    if (r.temContador) {
        d.NOME_CONTADOR = t(l, u"NOME_CONTADOR");
        d.CPF = t(l, u"CPF");
        d.CRC = t(l, u"CRC");
    }
    // For a partner, colunasSocio writes CLASSE and indIEDest without looking at this flag, so a
    // partner register needs it set for a read, edit and save to carry the stored values through.
    if (r.temClasse) {
        d.CLASSE = t(l, u"CLASSE");
        d.indIEDest = t(l, u"indIEDest");
    }
    if (r.temCpfRg) {
        d.CPF = t(l, u"CPF");
        d.RG = t(l, u"RG");
    }
    if (!r.tabelaEspecies.isEmpty()) {
        d.IDeRS = t(l, u"IDeRS");
        // Taken from the joined row, while d.IDeRS is the party's own key; a key whose species row
        // is gone shows as a difference between them.
        x.especieEncontrada = t(l, u"A1_IDeRS");
        x.ESPECIE_RS = t(l, u"ESPECIE_RS");
    }
    if (r.temAgencia) {
        d.NR_BCO = t(l, u"NR_BCO");
        d.AGENCIA = t(l, u"AGENCIA");
        d.DV_AG = t(l, u"DV_AG");
        d.GERENTE = t(l, u"GERENTE");
        x.FANTASIA_BANCO = t(l, u"FANTASIA_BANCO");
    }
    if (r.temClasseAdm) {
        d.cRSADM = t(l, u"cRSADM");
        x.TIPO_RSADM = t(l, u"TIPO_RSADM");
    }
    if (!r.tabelaTipos.isEmpty())
        x.TIPO = t(l, u"G_TIPO");
    // Again the key of the joined row, to be told apart from d.IDcRS, which the party holds even
    // when nothing matches it.
    x.classeEncontrada = t(l, u"E_IDcRS");
    x.CADASTRO = t(l, u"E_CADASTRO");
    x.SPS = t(l, u"SPS");
    x.CEP = t(l, u"CEP");
    x.ENDERECO = t(l, u"ENDERECO");
    x.LOGRADOURO = t(l, u"LOGRADOURO");
    x.CLG = t(l, u"W_CLG");
    x.cBAIRRO = t(l, u"B_cBAIRRO");
    x.BAIRRO = t(l, u"BAIRRO");
    x.cMun = t(l, u"cMun");
    x.CIDADE = t(l, u"CIDADE");
    x.cUF = t(l, u"cUF");
    x.UF = t(l, u"UF");
    x.ESTADO = t(l, u"ESTADO");
    x.cPAIS = t(l, u"cPAIS");
    x.PAIS = t(l, u"PAIS");
    x.REGIAO = t(l, u"REGIAO");
    x.NOME_CCE = t(l, u"NOME_CCE");
    x.DT_EM = t(l, u"DT_EM");
    x.DT_ATUA = t(l, u"DT_ATUA");
    x.CNPJ_lido = l.campo(u"CNPJ");
    x.TELEFONE_lido = l.campo(u"TELEFONE");
    x.FAX_lido = l.campo(u"FAX");
    x.IE_lido = l.campo(u"IE");
    return x;
}

namespace {

// A typed share or capital as the database takes it; NULL when empty (the
// screen refuses a text that is no number before it saves).
db::Valor taxaOuNula(const QString &texto)
{
    // Text that doBrasil gives no value for ends as NULL just like empty text, with no error from
    // here, so the refusal has to happen before this call.
    const std::optional<texto::Taxa> t = texto::Taxa::doBrasil(texto);
    return t ? db::Valor(t->paraBanco()) : db::Valor::nulo();
}

// A capital typed past the cent is kept to the cent, as its column holds it.
db::Valor dinheiroOuNulo(const QString &texto)
{
    // Halves round up: 0,125 is kept as 0.13 and 0,124 as 0.12.
    const std::optional<texto::Dinheiro> v = texto::Dinheiro::doBrasil(texto, texto::Arredondamento::MetadeParaCima);
    return v ? db::Valor(v->paraBanco()) : db::Valor::nulo();
}

// The partner's columns: the type and the label name on insert only; an empty
// share or capital is no value on update (the stored one stays).
void colunasSocio(const DadosRazao &d, bool insercao, QStringList &colunas, db::Parametros &valores)
{
    // Adds the name and its value together. The statements pair them purely by position, so a
    // column pushed without its value would shift those after it.
    const auto por = [&](const char *coluna, db::Valor v) {
        colunas << QString::fromLatin1(coluna);
        valores.push_back(std::move(v));
    };
    por("RAZAO_SOCIAL", textoOuNulo(d.RAZAO_SOCIAL));
    por("FANTASIA", textoOuNulo(d.FANTASIA));
    if (insercao) {
        por("ETIQUETA", textoOuNulo(d.ETIQUETA));
        por("IDtRS", codigoOuNulo(d.IDtRS));
    }
    por("IDcep", codigoOuNulo(d.IDcep));
    por("NUMERO", textoOuNulo(d.NUMERO));
    por("COMPLEMENTO", textoOuNulo(d.COMPLEMENTO));
    por("CCE", codigoOuNulo(d.CCE));
    por("CLASSE", textoOuNulo(d.CLASSE));
    por("CNPJ", textoOuNulo(d.CNPJ));
    por("CPF", textoOuNulo(d.CPF));
    por("IE", textoOuNulo(d.IE));
    por("RG", textoOuNulo(d.RG));
    por("indIEDest", codigoOuNulo(d.indIEDest));
    // The two phone numbers skip textoOuNulo, so empty text is not turned into NULL here as it is
    // for the e-mail.
    por("TELEFONE", d.TELEFONE);
    por("CELULAR", d.CELULAR);
    por("EMAIL", textoOuNulo(d.EMAIL));
    por("CONTATO_PRINCIPAL", textoOuNulo(d.CONTATO_PRINCIPAL));
    // An insert with an empty share stores NULL; an update with an empty share drops the column
    // from the SET list. A stored share therefore cannot be cleared by emptying the box.
    if (insercao || !d.PartSoc.isEmpty())
        por("PartSoc", taxaOuNula(d.PartSoc));
    if (insercao || !d.vCAPSOCIAL.isEmpty())
        por("vCAPSOCIAL", dinheiroOuNulo(d.vCAPSOCIAL));
    // Anything but exactly "S", including empty text, is stored as "N".
    por("OC_EP", d.OC_EP == u"S" ? QStringLiteral("S") : QStringLiteral("N"));
}

// A date supplied with the data wins over the database's. It feeds both DT_EM and DT_ATUA, so
// supplying one gives the two columns the same day.
QString dataDaGravacao(const DadosRazao &d)
{
    return d.dataGravacao.isEmpty() ? db::dataBanco() : d.dataGravacao;
}

// The columns every write of the register sets, in the order of the old
// statements, with their values; the masked boxes keep their text as shown.
void colunasDescritivas(const RegistroRazao &r, const DadosRazao &d, QStringList &colunas, db::Parametros &valores,
                        bool insercao)
{
    // Partners leave here with their own column list, so none of the flags below affect them,
    // gravaAtualizacao included.
    if (r.temSocio)
        return colunasSocio(d, insercao, colunas, valores);
    const auto por = [&](const char *coluna, db::Valor v) {
        colunas << QString::fromLatin1(coluna);
        valores.push_back(std::move(v));
    };
    // Registers with tipoSoNaInclusao fix the type at creation; their updates leave the stored one
    // untouched.
    if (insercao || !r.tipoSoNaInclusao)
        por("IDtRS", codigoOuNulo(d.IDtRS));
    if (!r.tabelaEspecies.isEmpty())
        por("IDeRS", codigoOuNulo(d.IDeRS));
    if (r.temAgencia)
        por("NR_BCO", codigoOuNulo(d.NR_BCO));
    if (r.temClasseAdm)
        por("cRSADM", codigoOuNulo(d.cRSADM));
    por("RAZAO_SOCIAL", textoOuNulo(d.RAZAO_SOCIAL));
    if (r.temContador)
        por("NOME_CONTADOR", textoOuNulo(d.NOME_CONTADOR));
    if (r.temAgencia) {
        por("AGENCIA", textoOuNulo(d.AGENCIA));
        por("DV_AG", textoOuNulo(d.DV_AG));
    }
    // A positive fantasiaNaInclusao cuts the name on insert: with a limit of 20, a name of 35
    // characters is stored as its first 20. Zero means no cut, and an update writes the whole
    // text.
    if (r.temFantasiaIe)
        por("FANTASIA", textoOuNulo(insercao && r.fantasiaNaInclusao > 0 ? d.FANTASIA.left(r.fantasiaNaInclusao)
                                                                          : d.FANTASIA));
    if (r.temEtiqueta)
        por("ETIQUETA", textoOuNulo(d.ETIQUETA));
    por("IDcep", codigoOuNulo(d.IDcep));
    por("NUMERO", textoOuNulo(d.NUMERO));
    por("COMPLEMENTO", textoOuNulo(d.COMPLEMENTO));
    por("CCE", codigoOuNulo(d.CCE));
    // One condition governs both CLASSE and indIEDest, so an update writes the pair or leaves the
    // pair alone.
    const bool classe = r.temClasse && (insercao || !r.classeSoNaInclusao);
    if (classe)
        por("CLASSE", d.CLASSE);
    // Accountant and class registers store a missing CNPJ as NULL; the others bind the text as it
    // is, even empty. The cast gives both branches the same type.
    por("CNPJ", r.temContador || r.temClasse ? textoOuNulo(d.CNPJ) : db::Valor(d.CNPJ));
    if (r.temCpfRg)
        por("CPF", textoOuNulo(d.CPF));
    // CPF is also added under temCpfRg, so a register may set one of these two flags but not both:
    // a column named twice makes the INSERT fail.
    if (r.temContador) {
        por("CPF", textoOuNulo(d.CPF));
        por("CRC", textoOuNulo(d.CRC));
    }
    if (r.temFantasiaIe)
        por("IE", textoOuNulo(d.IE));
    if (r.temCpfRg)
        por("RG", textoOuNulo(d.RG));
    if (classe)
        por("indIEDest", codigoOuNulo(d.indIEDest));
    por("TELEFONE", d.TELEFONE);
    por("FAX", d.FAX);
    por("EMAIL", textoOuNulo(d.EMAIL));
    por("SITE", textoOuNulo(d.SITE));
    if (r.temContatoPrincipal)
        por("CONTATO_PRINCIPAL", textoOuNulo(d.CONTATO_PRINCIPAL));
    if (r.temAgencia)
        por("GERENTE", textoOuNulo(d.GERENTE));
    if (r.temFantasiaIe && r.temReferencia)
        por("LOCAL_REFERENCIA", textoOuNulo(d.LOCAL_REFERENCIA));
    // Applies to inserts too, so a new row in such a register starts with an update date.
    if (r.gravaAtualizacao)
        por("DT_ATUA", dataDaGravacao(d));
}

} // namespace

namespace {

// Expects to run inside the caller's transaction, which keeps the postal-code check and the INSERT
// together. A missing postal code comes back as code 0 with the last member true, and nothing is
// inserted.
Insercao inserirLinha(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d, qint32 cus)
{
    if (!db::cepAindaCadastrado(c, d.IDcep))
        return Insercao{0, QString(), true};
    QStringList colunas{QStringLiteral("IDcRS")};
    // IDcRS is set at insertion alone; colunasDescritivas does not include it, so updates never
    // change it.
    db::Parametros valores{codigoOuNulo(d.IDcRS)};
    colunasDescritivas(r, d, colunas, valores, true);
    // A fixed class for the whole register. It must be empty where temSocio or temClasse is set,
    // because colunasDescritivas has then already listed CLASSE for the insert.
    if (!r.classe.isEmpty()) {
        colunas << QStringLiteral("CLASSE");
        valores.push_back(r.classe);
    }
    // These four names and the four values pushed below must stay in the same order.
    colunas << QStringLiteral("DT_EM") << QStringLiteral("HR_EM") << QStringLiteral("CUS") << QStringLiteral("SIT_REG");
    // Registers with emissaoNula keep no issue date, though the hour is still stored.
    valores.push_back(r.emissaoNula ? db::Valor::nulo() : db::Valor(dataDaGravacao(d)));
    valores.push_back(db::horaBanco());
    valores.push_back(cus);
    valores.push_back(QStringLiteral("E"));
    // One mark for each column: three columns give "?, ?, ?". The count comes from the names, so
    // the value list must be just as long.
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    c.executar(QStringLiteral("INSERT INTO ") + db::exigirIdentificador(r.tabela) + QStringLiteral(" (")
                   + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", "))
                   + u')',
               valores);
    // The code of this very row: another workstation's insert meanwhile takes its own.
    return Insercao{c.ultimoId(), QString()};
}

// Whether the row is live, locked until the caller's transaction ends.
bool travarViva(db::Conexao &c, const RegistroRazao &r, const QString &crs)
{
    // FOR UPDATE holds the row only while a transaction is open, so this must be called within
    // one. An empty code becomes NULL, which equals no row, and the answer is false.
    return !c.consultar(QStringLiteral("SELECT CRS FROM ") + db::exigirIdentificador(r.tabela)
                            + QStringLiteral(" WHERE CRS = ? AND SIT_REG = 'E' FOR UPDATE"),
                        {codigoOuNulo(crs)})
                .vazio();
}

// A postal code the row already holds stays as it is (a register that keeps its
// own key keeps one whose row is gone); another must still be registered.
bool cepGravavel(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d)
{
    const std::optional<QString> atual =
        c.valor(QStringLiteral("SELECT IDcep FROM ") + db::exigirIdentificador(r.tabela) + QStringLiteral(" WHERE CRS = ?"),
                {codigoOuNulo(d.CRS)});
    // The keys are compared as text. An empty key never takes this shortcut and goes to the
    // registration check below.
    if (atual && !d.IDcep.isEmpty() && *atual == d.IDcep)
        return true;
    return db::cepAindaCadastrado(c, d.IDcep);
}

} // namespace

// Does no check for a repeated document; the overload taking a DocumentoUnico does.
Insercao inserirRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d, qint32 cus)
{
    return db::emTransacao(c, [&](db::Conexao &cx) { return inserirLinha(cx, r, d, cus); });
}

Insercao inserirRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d, qint32 cus,
                      const DocumentoUnico &documento)
{
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // The lock comes before the check, and the insert follows in the same transaction. In
        // another order, two workstations could both find the number free and both insert it.
        db::travarTipoParte(cx, documento.idtRS);
        const texto::Checagem ja =
            db::checarCnpjCpfExistente(cx, 0, 0, documento.idtRS, documento.tipoPessoa, documento.numero);
        // A refusal returns code 0 with the message to show, before the row is inserted.
        if (!ja.ok)
            return Insercao{0, ja.mensagem};
        return inserirLinha(cx, r, d, cus);
    });
}

// Builds the SET list first, then checks and writes in one transaction. Liveness is tested before
// the postal code, so a deleted row reports Perdida even if its postal code is missing too.
// Without soLinhaViva, Gravada does not tell whether a row matched.
Atualizacao atualizarRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d)
{
    QStringList colunas;
    db::Parametros valores;
    colunasDescritivas(r, d, colunas, valores, false);
    QStringList sets;
    for (const QString &col : colunas)
        sets << col + QStringLiteral(" = ?");
    // The code goes last because its ? stands in the WHERE, after those of the SET list: three
    // columns make four values.
    valores.push_back(codigoOuNulo(d.CRS));
    return db::emTransacao(c, [&](db::Conexao &cx) {
        if (r.soLinhaViva && !travarViva(cx, r, d.CRS))
            return Atualizacao::Perdida;
        if (!cepGravavel(cx, r, d))
            return Atualizacao::CepAusente;
        cx.executar(QStringLiteral("UPDATE ") + db::exigirIdentificador(r.tabela) + QStringLiteral(" SET ")
                        + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CRS = ?"),
                    valores);
        return Atualizacao::Gravada;
    });
}

// Marks the row 'X' and keeps it in the table. False comes back just for soLinhaViva registers
// whose row is gone or already deleted; the others answer true without looking at whether a row
// changed.
bool excluirRazao(const RegistroRazao &r, qint64 crs)
{
    return db::emTransacao(kConexao, [&](db::Conexao &cx) {
        if (r.soLinhaViva && !travarViva(cx, r, QString::number(crs)))
            return false;
        cx.executar(QStringLiteral("UPDATE ") + db::exigirIdentificador(r.tabela)
                        + QStringLiteral(" SET SIT_REG = 'X' WHERE CRS = ?"),
                    {static_cast<long long>(crs)});
        return true;
    });
}

// Deleted rows count as well, since SIT_REG is not tested. An empty number is compared like any
// other and can match rows that store empty text, so callers should decide beforehand whether to
// ask.
bool numeroJaCadastrado(const RegistroRazao &r, const QString &coluna, const QString &numero,
                        std::optional<qint64> exceto)
{
    db::Consulta q(QStringLiteral("SELECT CRS FROM ") + db::exigirIdentificador(r.tabela) + QStringLiteral(" WHERE ")
                       + db::exigirIdentificador(coluna) + QStringLiteral(" = ?"),
                   {numero});
    // Leaves out the party being edited: saving party 57 with its own number unchanged must not
    // report a duplicate.
    if (exceto)
        q.add(QStringLiteral("AND CRS <> ?"), {static_cast<long long>(*exceto)});
    q.add(QStringLiteral("LIMIT 1"));
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    return !c.consultar(q).vazio();
}

// Returns a fragment starting with AND, for a query that already has a WHERE and uses alias A for
// the party and C for the postal code. An empty value or an unknown label gives an empty fragment,
// so the search is not narrowed. Labels must match exactly, accents included, and values are
// compared whole, not by prefix.
db::Consulta condicaoCriterio(const QString &criterio, const QString &valor)
{
    db::Consulta c;
    if (valor.isEmpty())
        return c;
    // This criterion expects the key of the postal-code row, not the postal code's own digits.
    if (criterio == u"CEP")
        c.add(QStringLiteral("AND A.IDcep = ?"), {codigoOuNulo(valor)});
    else if (criterio == u"CNPJ")
        c.add(QStringLiteral("AND A.CNPJ = ?"), {valor});
    else if (criterio == u"FONE")
        c.add(QStringLiteral("AND A.TELEFONE = ?"), {valor});
    else if (criterio == u"INSCR.ESTADUAL")
        c.add(QStringLiteral("AND A.IE = ?"), {valor});
    else if (criterio == u"CODIGO")
        // A code that is no number finds no party.
        c.add(QStringLiteral("AND A.CRS = ?"), {codigoOuNulo(valor)});
    else if (criterio == u"CPF")
        c.add(QStringLiteral("AND A.CPF = ?"), {valor});
    else if (criterio == u"RG")
        c.add(QStringLiteral("AND A.RG = ?"), {valor});
    else if (criterio == u"ENDEREÇO_RUA")
        // The street of the party's postal code (alias C of the party search).
        c.add(QStringLiteral("AND C.ENDERECO = ?"), {valor});
    else if (criterio == u"ENDEREÇO_NR")
        c.add(QStringLiteral("AND A.NUMERO = ?"), {valor});
    else if (criterio == u"ENDEREÇO_COMPL")
        c.add(QStringLiteral("AND A.COMPLEMENTO = ?"), {valor});
    return c;
}

// Lists the live contacts of a party in code order, ten texts to a row. The callers receive no
// column names, so the order of those texts is part of the contract.
std::vector<QStringList> contatosDaParte(qint64 crs, const QString &idtRS)
{
    db::Consulta q(QStringLiteral("SELECT C.CTATO, C.NOME_CONTATO, C.CRS, C.FONE, C.CELULAR, C.SIT_REG, C.EMAIL, "
                                  "C.DT_UCTO, C.DT_NIVER, C.DT_EM, C.CUS, B.IDtipoctato, B.TIPO_CONTATO, F.cCARGO, "
                                  "F.NOME_CARGO FROM SIS_RS_CONTATO C "
                                  "LEFT JOIN SIS_RS_CONTATO_TIPO B ON C.IDtipoctato = B.IDtipoctato "
                                  "LEFT JOIN ZTR_CARGO F ON F.cCARGO = C.cCARGO WHERE C.CRS = ?"),
                   {static_cast<long long>(crs)});
    // Party codes come from inserts into separate register tables, so the same CRS can occur in
    // two registers; the type tells their contacts apart. Without it, contacts of all types under
    // that code are listed.
    if (!idtRS.isEmpty())
        q.add(QStringLiteral("AND C.IDtRS = ?"), {codigoOuNulo(idtRS)});
    q.add(QStringLiteral("AND C.SIT_REG = 'E' ORDER BY C.CTATO"));
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    std::vector<QStringList> linhas;
    // A missing date becomes empty text, which keeps the later texts of the row in their
    // positions.
    const auto data = [](const db::Linha &l, QStringView col) {
        const std::optional<QDate> d = l.data(col);
        return d ? texto::FORMATAR_DATA(*d) : QString();
    };
    // Fields are fetched by name, so reordering the SELECT changes nothing here, while reordering
    // this list changes what each position means.
    for (const db::Linha &l : c.consultar(q))
        linhas.push_back({l.texto(u"CTATO"), l.texto(u"NOME_CONTATO"), l.texto(u"FONE"), l.texto(u"CELULAR"),
                          l.texto(u"EMAIL"), l.texto(u"TIPO_CONTATO"), l.texto(u"NOME_CARGO"), data(l, u"DT_NIVER"),
                          data(l, u"DT_UCTO"), data(l, u"DT_EM")});
    return linhas;
}

// Stops at the first forbidden character and returns a message ending with it; no value means the
// name passes. "SÃO & CIA" reports Ã and never reaches the &.
std::optional<QString> VERIFICAR_CARACTER(const QString &nome)
{
    // The doubled backslash stands for a single one. Matching is case-sensitive, so lowercase ã
    // and ç pass; names are expected in capitals by the time they get here.
    static const QString especiais = QStringLiteral(",/ÃÇ&+\\[{]");
    for (const QChar c : nome)
        if (especiais.contains(c))
            return QStringLiteral("FAVOR VERIFICAR CARACTER ESPECIAL CAMPO RAZÃO SOCIAL - PRODUTO") + QStringLiteral(" CARACTER ")
                   + c;
    return std::nullopt;
}

} // namespace arv::partes

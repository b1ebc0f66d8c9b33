/*
 * Turns a party filter into one SQL statement, reads its rows into ParteEncontrada values and
 * formats those as grid cells. A RegistroPartes carries the table name and flags for the columns
 * that table has; montarPesquisa uses them to give every register the same set of result columns,
 * which is what lets pesquisarPartes read them all with one piece of code. The functions keep no
 * state between calls: the connection and the filter come from the caller. Cells are built
 * separately from the search, through linhasDasPartes, which holds the result list and formats a
 * row on request.
 */
#include "parties/pesquisa_partes_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/records/tipos_parte.h"
#include "core/ui/formato_grade.h"

#include <utility>

namespace arv::partes {

namespace {

// Every register but the partners' lists the same columns; only the table differs.
RegistroPartes doTipo(int tipoRS)
{
    // The column flags stay at the defaults of RegistroPartes; a register whose table differs must
    // change them afterwards, as socios() does.
    RegistroPartes r;
    r.tabela = db::tabelaDoTipoRS(tipoRS);
    return r;
}

} // namespace

RegistroPartes RegistroPartes::clientes() { return doTipo(1); }
RegistroPartes RegistroPartes::fornecedores() { return doTipo(4); }
RegistroPartes RegistroPartes::empresas() { return doTipo(10); }
RegistroPartes RegistroPartes::bancos() { return doTipo(8); }
RegistroPartes RegistroPartes::cartorios() { return doTipo(18); }
RegistroPartes RegistroPartes::orgaosPublicos() { return doTipo(5); }

RegistroPartes RegistroPartes::socios()
{
    // A flag left true for a column the table lacks would put that column in the SELECT and make
    // the statement fail; false turns it into a NULL of the same name.
    RegistroPartes r = doTipo(7);
    r.temNomeFilial = false;
    r.temFantasia = false;
    r.temContato = false;
    r.temCelular = true;
    r.temPartSoc = true;
    return r;
}

// The comparison is exact and case-sensitive: "CNPJ" gives Cnpj, while "cnpj" or "CNPJ " gives
// nullopt.
std::optional<CampoPartes> campoDoDocumento(const QString &tipo)
{
    if (tipo == u"CNPJ")
        return CampoPartes::Cnpj;
    if (tipo == u"CPF")
        return CampoPartes::Cpf;
    if (tipo == u"RG")
        return CampoPartes::Rg;
    if (tipo == u"IE")
        return CampoPartes::Ie;
    return std::nullopt;
}

namespace {

// The column a phone or document search compares, and whether the register has it.
std::pair<const char *, bool> colunaDoCampo(const RegistroPartes &r, CampoPartes campo)
{
    // Nome has no column here because its search uses colunaNome and LIKE; montarPesquisa calls
    // this only for the other fields, so the null name is never put into a statement.
    switch (campo) {
    case CampoPartes::Telefone: return {"TELEFONE", r.temTelefone};
    case CampoPartes::Cnpj: return {"CNPJ", r.temCnpj};
    case CampoPartes::Cpf: return {"CPF", r.temCpf};
    case CampoPartes::Rg: return {"RG", r.temRg};
    case CampoPartes::Ie: return {"IE", r.temIe};
    case CampoPartes::Nome: break;
    }
    return {nullptr, false};
}

// The party's code: its digits read as they come (a key reads so); any other
// text as the general number reader reads it.
qint32 codigoDaParte(const db::Campo &crs)
{
    // A NULL code becomes 0, the same value a default ParteEncontrada holds.
    if (!crs)
        return 0;
    const QString &t = *crs;
    // Nine digits reach at most 999999999, which fits a qint32, so the loop cannot overflow. "407"
    // builds up as 4, 40, 407; one character that is not a digit sends the whole text to the
    // reader below.
    if (!t.isEmpty() && t.size() <= 9) {
        qint32 n = 0;
        bool digitos = true;
        for (const QChar ch : t) {
            if (ch < u'0' || ch > u'9') {
                digitos = false;
                break;
            }
            n = n * 10 + (ch.unicode() - u'0');
        }
        if (digitos)
            return n;
    }
    // Handles signs, surrounding spaces and longer texts: " 42 " gives 42, and text that is no
    // number gives 0.
    return static_cast<qint32>(QStringView(t).trimmed().toLongLong());
}

// Both forms yield a result column with the same name: "FANTASIA" becomes "A.FANTASIA" or "NULL AS
// FANTASIA". The row reader looks columns up by name and throws if one is absent, so a lacking
// column cannot simply be left out.
QString coluna(bool tem, const char *nome)
{
    const QString n = QString::fromLatin1(nome);
    return tem ? QStringLiteral("A.") + n : QStringLiteral("NULL AS ") + n;
}

// Builds the statement in SQL clause order, so the ORDER BY and LIMIT pieces must stay after every
// condition. Table and column names cannot be bound as parameters, so configurable ones pass
// through exigirIdentificador, while searched values are bound to "?". The fixed WHERE lets each
// later condition start with AND, and the LEFT JOINs keep a party whose address, type or status
// has no match.
db::Consulta montarPesquisa(const FiltroPartes &f)
{
    const RegistroPartes &r = f.registro;
    db::Consulta q(QStringLiteral("SELECT A.CRS, A.IDtRS, A.IDcRS, A.SPS, A.RAZAO_SOCIAL, ")
                   + coluna(r.temNomeFilial, "NOME_FILIAL") + u", " + coluna(r.temFantasia, "FANTASIA") + u", "
                   + coluna(r.temTelefone, "TELEFONE") + u", " + coluna(r.temContato, "CONTATO_PRINCIPAL") + u", "
                   + coluna(r.temClasse, "CLASSE") + u", " + coluna(r.temCnpj, "CNPJ") + u", "
                   + coluna(r.temIe, "IE") + u", " + coluna(r.temCpf, "CPF") + u", " + coluna(r.temRg, "RG")
                   + u", " + coluna(r.temCelular, "CELULAR") + u", " + coluna(r.temPartSoc, "PartSoc")
                   + (r.tabelaEspecies.isEmpty() ? QStringLiteral(", NULL AS ESPECIE_RS") : QStringLiteral(", E1.ESPECIE_RS"))
                   + QStringLiteral(", E.CADASTRO, G.TIPO_RS, S1.DDD, S.CIDADE, B.BAIRRO, F.ESTADO, F.UF, Z.STATUS "
                                    "FROM ")
                   + db::exigirIdentificador(r.tabela)
                   + QStringLiteral(" AS A "
                                    "LEFT JOIN SIS_RS_IDCADASTRO AS E ON E.IDcRS = A.IDcRS "
                                    "LEFT JOIN ")
                   + db::exigirIdentificador(r.tabelaTipos.isEmpty() ? QStringLiteral("SIS_RS_IDTIPO") : r.tabelaTipos)
                   + QStringLiteral(" AS G ON G.IDtRS = A.IDtRS "
                                    "LEFT JOIN ZTR_CEP AS C ON C.IDcep = A.IDcep "
                                    "LEFT JOIN ZTR_BAIRRO AS B ON B.cBAIRRO = C.cBAIRRO "
                                    "LEFT JOIN ZTR_CIDADE AS S ON S.cMun = B.cMun "
                                    "LEFT JOIN ztr_cidade_ddd AS S1 ON S1.cMun = S.cMun "
                                    "LEFT JOIN ZTR_UF AS F ON F.cUF = S.cUF "
                                    "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS ")
                   + (r.tabelaEspecies.isEmpty() ? QString()
                                                 : QStringLiteral("LEFT JOIN ") + db::exigirIdentificador(r.tabelaEspecies)
                                                       + QStringLiteral(" AS E1 ON E1.IDeRS = A.IDeRS "))
                   + QStringLiteral("WHERE A.SIT_REG = 'E'"));
    // A phone or document search ignores porNome and colunaNome and compares by equality. For a
    // lacking column, "1 = 0" keeps the statement valid and returns no rows.
    if (f.campo != CampoPartes::Nome) {
        const auto [nome, tem] = colunaDoCampo(r, f.campo);
        // A register without the column has no party with that value.
        if (tem)
            q.add(QStringLiteral("AND A.") + QString::fromLatin1(nome) + QStringLiteral(" = ?"), {f.texto});
        else
            q.add(QStringLiteral("AND 1 = 0"));
    } else if (f.porNome && !f.colunaNome.isEmpty())
        q.add(QStringLiteral("AND A.") + db::exigirIdentificador(f.colunaNome) + QStringLiteral(" LIKE ?"),
              {f.curingas ? db::padraoLikeComCuringas(f.texto, f.posicao) : db::padraoLike(f.texto, f.posicao)});
    // These apply to name and document searches alike, and their text must begin with AND because
    // it follows an existing condition.
    if (!f.condicoes.vazia())
        q.add(f.condicoes);
    // The code breaks ties between equal names, so the limit cuts the list at a repeatable place.
    // With Nenhuma, the database decides which rows come first and so which ones fit the limit.
    switch (f.ordem) {
    case OrdemPartes::Nome: q.add(QStringLiteral("ORDER BY A.RAZAO_SOCIAL, A.CRS")); break;
    case OrdemPartes::Codigo: q.add(QStringLiteral("ORDER BY A.CRS")); break;
    case OrdemPartes::Nenhuma: break;
    }
    // One row past the limit tells whether there were more; the limit is ours, not typed.
    if (f.limite > 0)
        q.add(QStringLiteral("LIMIT %1").arg(f.limite + 1));
    return q;
}

} // namespace

ResultadoPartes pesquisarPartes(db::Conexao &c, const FiltroPartes &filtro)
{
    ResultadoPartes r;
    // Stops a negative index from reaching the row reads. The check runs only once a first row
    // arrives, so an empty result never triggers it.
    const auto exigir = [](int i) {
        if (i < 0)
            throw db::ErroBanco(QStringLiteral("coluna inexistente no resultado da pesquisa de partes"));
        return i;
    };
    // Each column found once for the whole result, at its first row, not by name
    // in every row.
    struct Colunas {
        // The members are filled by position further down, and all are int: changing the order
        // here without changing it there would still compile but put texts in the wrong fields.
        int crs, tipo, cadastro, sps, razao, filial, fantasia, nomeCadastro, tipoRs, telefone, ddd, contato, cidade,
            bairro, estado, uf, classe, cnpj, ie, cpf, rg, status, celular, partSoc, especie;
    };
    std::optional<Colunas> ix;
    if (filtro.limite > 0)
        r.partes.reserve(static_cast<size_t>(filtro.limite));
    // Each row becomes a party as it is fetched: its texts move into the party,
    // with no list of rows kept meanwhile.
    c.lerLinhas(montarPesquisa(filtro), [&](db::Linha &l) {
        if (r.haMais)
            return;
        // With a limit of 2000 the statement asks for 2001 rows: the first 2000 are stored, and
        // the 2001st only sets haMais. Exactly 2000 matches leave haMais false, and a limit of 0
        // skips this test.
        if (filtro.limite > 0 && static_cast<int>(r.partes.size()) == filtro.limite) {
            r.haMais = true;
            return;
        }
        if (!ix) {
            const ui::formato::Indices i(l.colunas());
            ix = Colunas{exigir(i(u"CRS")),          exigir(i(u"IDtRS")),    exigir(i(u"IDcRS")),
                         exigir(i(u"SPS")),          exigir(i(u"RAZAO_SOCIAL")), exigir(i(u"NOME_FILIAL")),
                         exigir(i(u"FANTASIA")),     exigir(i(u"CADASTRO")), exigir(i(u"TIPO_RS")),
                         exigir(i(u"TELEFONE")),     exigir(i(u"DDD")),      exigir(i(u"CONTATO_PRINCIPAL")),
                         exigir(i(u"CIDADE")),       exigir(i(u"BAIRRO")),   exigir(i(u"ESTADO")),
                         exigir(i(u"UF")),           exigir(i(u"CLASSE")),   exigir(i(u"CNPJ")),
                         exigir(i(u"IE")),           exigir(i(u"CPF")),      exigir(i(u"RG")),
                         exigir(i(u"STATUS")),       exigir(i(u"CELULAR")),  exigir(i(u"PartSoc")),
                         exigir(i(u"ESPECIE_RS"))};
        }
        ParteEncontrada &p = r.partes.emplace_back();
        // The code is only read, since it is converted to a number; the other fields are taken out
        // of the row, so each column should be taken once.
        p.CRS = codigoDaParte(l.campo(ix->crs));
        p.IDtRS = l.tomar(ix->tipo);
        p.IDcRS = l.tomar(ix->cadastro);
        p.SPS = l.tomar(ix->sps);
        p.razaoSocial = l.tomar(ix->razao);
        p.nomeFilial = l.tomar(ix->filial);
        p.fantasia = l.tomar(ix->fantasia);
        // This is the CADASTRO text that filial() compares with "FILIAL"; ix->cadastro above is
        // the IDcRS key instead.
        p.cadastro = l.tomar(ix->nomeCadastro);
        p.tipoRS = l.tomar(ix->tipoRs);
        p.telefone = l.tomar(ix->telefone);
        p.ddd = l.tomar(ix->ddd);
        p.contato = l.tomar(ix->contato);
        p.cidade = l.tomar(ix->cidade);
        p.bairro = l.tomar(ix->bairro);
        p.estado = l.tomar(ix->estado);
        p.uf = l.tomar(ix->uf);
        p.classe = l.tomar(ix->classe);
        p.cnpj = l.tomar(ix->cnpj);
        p.ie = l.tomar(ix->ie);
        p.cpf = l.tomar(ix->cpf);
        p.rg = l.tomar(ix->rg);
        p.status = l.tomar(ix->status);
        p.celular = l.tomar(ix->celular);
        p.partSoc = l.tomar(ix->partSoc);
        p.especie = l.tomar(ix->especie);
    });
    return r;
}

QStringList celulasParte(const ParteEncontrada &p)
{
    // Called for every row of a search: a cell shares its field's text, with no
    // temporary copies on the way into the list.
    const auto t = [](const db::Campo &c) { return c ? *c : QString(); };
    // Every branch below appends exactly one cell, even an empty one, because a skipped cell would
    // shift the later ones under the wrong headings.
    QStringList celulas;
    celulas.reserve(8);
    celulas.append(QString::number(p.CRS));
    // A missing legal name leaves the cell empty even for a branch that has a branch name; a
    // branch without a branch name also shows an empty cell.
    if (p.razaoSocial)
        celulas.append(p.filial() ? t(p.nomeFilial) : *p.razaoSocial);
    else
        celulas.append(QString());
    celulas.append(t(p.tipoRS));
    // Area code "11" and phone "5550100" show as "11-5550100"; an area code without a phone shows
    // nothing.
    if (p.telefone)
        celulas.append(p.ddd ? *p.ddd + u'-' + *p.telefone : *p.telefone);
    else
        celulas.append(QString());
    celulas.append(t(p.contato));
    // The city decides whether there is a cell text: "Santos" without a district gives "Santos -
    // ", and a district without a city gives an empty cell.
    celulas.append(p.cidade ? *p.cidade + QStringLiteral(" - ") + t(p.bairro) : QString());
    celulas.append(p.estado ? *p.estado + u'-' + t(p.uf) : QString());
    // Only class "J" shows CNPJ and IE; any other class, NULL included, shows CPF and RG. The
    // first document governs the cell, so an IE without a CNPJ is not shown.
    if (p.classe && *p.classe == u"J")
        celulas.append(p.cnpj ? QStringLiteral("CNPJ -> ") + *p.cnpj + QStringLiteral("-IE -> ") + t(p.ie) : QString());
    else
        celulas.append(p.cpf ? QStringLiteral("CPF -> ") + *p.cpf + QStringLiteral("-RG -> ") + t(p.rg) : QString());
    return celulas;
}

db::LinhasSobDemanda linhasDasPartes(std::shared_ptr<const std::vector<ParteEncontrada>> partes, int colunas,
                                     std::function<QStringList(const ParteEncontrada &)> celulas)
{
    // Covers both a search not yet made and one without matches, so the row function below can
    // dereference the list freely.
    if (!partes || partes->empty())
        return {};
    // The count is taken before the list pointer is moved into the lambda, which would leave
    // partes null. The lambda then shares ownership, so the parties live as long as the rows that
    // format them.
    const int linhas = static_cast<int>(partes->size());
    return db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        linhas, colunas, [partes = std::move(partes), celulas = std::move(celulas)](int i) {
            return celulas((*partes)[static_cast<size_t>(i)]);
        }));
}

} // namespace arv::partes

#include "finance/registrations/credit_files/ficha_cadastral.h"

#include "core/db/leitura.h"
#include "core/text/documentos.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

QString s(QStringView v)
{
    return v.toString();
}

QString mascaraVazia(FormaCampo forma)
{
    return forma == FormaCampo::Cnpj ? ui::mascara::CNPJ.toString() : ui::mascara::FONE.toString();
}

bool mascarada(FormaCampo forma)
{
    return forma == FormaCampo::Fone || forma == FormaCampo::Cnpj;
}

// The text a box holds, masks included.
QString textoDe(const QWidget *w)
{
    if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (const auto *l = qobject_cast<const QLineEdit *>(w))
        return l->text();
    return QString();
}

void definirTexto(QWidget *w, const QString &texto)
{
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->setPlainText(texto);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        texto.isEmpty() ? c->setCurrentIndex(-1) : mostrarTextoCombo(c, texto);
    else if (auto *l = qobject_cast<QLineEdit *>(w))
        l->setText(texto);
}

// The procedure numbers of a registry or finding box's choice and key handlers in
// the file's error tags; 0 where the box has none of its own.
struct TagsCaixa {
    int clique = 0, tecla = 0;
    // The names recorded where the handler was copied from another and kept its
    // name; empty: the box's own name and the event.
    QStringView nomeClique = {}, nomeTecla = {};
};

TagsCaixa tagsDaCaixa(Ficha ficha, QStringView controle)
{
    struct Linha {
        Ficha ficha;
        QStringView controle;
        TagsCaixa tags;
    };
    static const Linha tabela[] = {
        {Ficha::Empresa, u"CMBBANCO_REFCLI", {88, 0}},
        {Ficha::Empresa, u"CMBBANCO_REFSOCIO", {87, 108}},
        {Ficha::Cliente, u"CMBBANCO_REFCLI", {97, 0}},
        {Ficha::Cliente, u"CMBBANCO_REFSOCIO", {96, 135}},
        {Ficha::Cliente, u"CMBORGAORESTRREFSOCIO", {99, 0}},
        {Ficha::Cliente, u"CMBINFORESTRICAO", {0, 134}},
        {Ficha::Cliente, u"CMBINFORESTRICAO_SOCIO",
         {136, 137, u"CMBINFORESTRICAO_SOCIO_KeyPress", u"CMBINFORESTRICAO_SOCIO_KeyPress "}},
        {Ficha::Cliente, u"CMBPARCEIROS", {100, 0}},
        {Ficha::Cliente, u"CMBINFOPARCEIRO", {131, 132}},
        {Ficha::Cliente, u"CMBINFOOUTROS", {130, 133}},
    };
    for (const Linha &l : tabela)
        if (l.ficha == ficha && l.controle == controle)
            return l.tags;
    return {};
}

} // namespace

QWidget *FichaCadastral::PainelReferencia::controle(QStringView coluna) const
{
    const auto it = controles.find(coluna.toString());
    return it == controles.end() ? nullptr : it->second;
}

FichaCadastral::PainelReferencia *FichaCadastral::painelReferencia(LadoReferencia lado, QStringView tipo)
{
    for (PainelReferencia &p : referencias)
        if (p.d->lado == lado && p.d->textoTipo == tipo)
            return &p;
    return nullptr;
}

std::optional<LadoReferencia> FichaCadastral::ladoDoPasso() const
{
    const qint32 p = PSE.value_or(0);
    for (const PainelReferencia &r : referencias) {
        if (p == r.d->passoIncluir || p == r.d->passoManter)
            return r.d->lado;
    }
    return std::nullopt;
}

FichaCadastral::PainelReferencia *FichaCadastral::painelAtual()
{
    const std::optional<LadoReferencia> lado = ladoDoPasso();
    return lado ? painelReferencia(*lado, CMBOPCAO->currentText()) : nullptr;
}

// ---- Building ------------------------------------------------------------------------

void FichaCadastral::montarPaineisReferencia()
{
    for (const DescritorReferencia &d : descritoresReferencia(D.ficha)) {
        PainelReferencia p;
        p.d = &d;
        referencias.push_back(p);
    }
    for (PainelReferencia &p : referencias)
        montarPainel(p);
}

void FichaCadastral::montarPainel(PainelReferencia &p)
{
    const DescritorReferencia &d = *p.d;
    p.entrada = findChild<QGroupBox *>(s(d.painel));
    p.lista = findChild<QGroupBox *>(s(d.painelGrade));
    Q_ASSERT(p.entrada && p.lista);
    if (!d.legendaPainel.isEmpty())
        p.entrada->setTitle(s(d.legendaPainel));

    auto *g = new QGridLayout;
    // The boxes in the order of their rows, three to a line; the details below them all.
    std::vector<const CampoReferencia *> ordem;
    for (const CampoReferencia &c : d.campos)
        ordem.push_back(&c);
    std::stable_sort(ordem.begin(), ordem.end(), [](const CampoReferencia *a, const CampoReferencia *b) {
        return std::pair(a->linha, a->coluna_) < std::pair(b->linha, b->coluna_);
    });
    for (const CampoReferencia *campo : ordem) {
        const CampoReferencia &c = *campo;
        const QByteArray nome = s(c.controle).toUtf8();
        QWidget *w = nullptr;
        switch (c.forma) {
        case FormaCampo::Texto: {
            auto *l = kit::caixa(p.entrada, nome.constData());
            l->setMaxLength(c.limite);
            l->setMinimumWidth(l->fontMetrics().averageCharWidth() * std::clamp(c.limite, 10, 24) + 12);
            w = l;
            break;
        }
        case FormaCampo::Detalhes: {
            auto *t = kit::texto(p.entrada, nome.constData());
            ui::filtros::limitar(t, c.limite);
            t->setMinimumHeight(60);
            w = t;
            break;
        }
        case FormaCampo::Fone: w = kit::caixaMascara(p.entrada, nome.constData(), ui::mascara::FONE); break;
        case FormaCampo::Cnpj: w = kit::caixaMascara(p.entrada, nome.constData(), ui::mascara::CNPJ); break;
        case FormaCampo::Codigo:
        case FormaCampo::Achado: {
            // Only a pick from the list: a typed name would keep another name's code.
            auto *cb = kit::lista(p.entrada, nome.constData());
            // Typed letters pick nothing either (no search by the first letters).
            cb->installEventFilter(this);
            cb->setProperty("soDaLista", true);
            const TagsCaixa tags = tagsDaCaixa(D.ficha, c.controle);
            if (tags.tecla) {
                cb->setProperty("teclaLista", tags.tecla);
                cb->setProperty("nomeTeclaLista", tags.nomeTecla.isEmpty()
                                                      ? QString(s(c.controle) + QStringLiteral("_KeyPress"))
                                                      : tags.nomeTecla.toString());
            }
            cb->setMinimumWidth(c.forma == FormaCampo::Codigo ? 260 : 220);
            w = cb;
            break;
        }
        }
        p.controles[s(c.coluna)] = w;
        // Each box on its row under its caption, so that a row of five fits the
        // frame; the details across the frame below them all.
        if (c.forma == FormaCampo::Detalhes) {
            g->addWidget(kit::legenda(p.entrada, s(c.legenda)), 20, 0, 1, 6);
            g->addWidget(w, 21, 0, 1, 6);
        } else {
            if (!c.legenda.isEmpty())
                g->addWidget(kit::legenda(p.entrada, s(c.legenda)), 2 * c.linha, c.coluna_);
            g->addWidget(w, 2 * c.linha + 1, c.coluna_);
        }
    }
    g->setColumnStretch(5, 1);
    qobject_cast<QVBoxLayout *>(p.entrada->layout())->addLayout(g);
    // The close button stands beside the entry frame, not in it: an opened
    // reference is shown disabled and can still be closed.
    QWidget *pagina = p.entrada->parentWidget();
    p.fechar = kit::botao(pagina, s(d.fechar).toUtf8().constData(), QStringLiteral("FECHAR CONSULTA"));
    p.fechar->hide();
    auto *v = qobject_cast<QVBoxLayout *>(pagina->layout());
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(p.fechar);
    v->insertLayout(v->indexOf(p.entrada) + 1, h);

    p.grade = ui::nomeado(new ui::Grade(p.lista), s(d.nomeGrade));
    p.grade->fixarPrimeiraColuna();
    p.lista->layout()->addWidget(p.grade);
    p.lista->setMinimumHeight(180);

    PainelReferencia *painel = &p;
    connect(p.grade, &arv::ui::Grade::cellClicked, this, [this, painel] {
        // The references' procedures by their own tags: some numbers are also those of
        // template procedures this screen logs under another name.
        guardar(etiqueta(painel->d->procClique), s(painel->d->nomeGrade) + QStringLiteral("_Click"),
                [this, painel] { abrirReferencia(*painel); });
    });
    connect(p.fechar, &QPushButton::clicked, this, [this, painel] {
        guardar(etiqueta(painel->d->procFechar), s(painel->d->fechar) + QStringLiteral("_Click"),
                [this, painel] { fecharReferencia(*painel); });
    });

    // The registry box sets its code, the finding fills the details; typing the
    // details (or the company's other contact) shows the save button.
    for (const CampoReferencia &c : d.campos) {
        QWidget *w = p.controle(c.coluna);
        // A box's choice fails under its own tag and name, where it has one.
        const TagsCaixa tags = tagsDaCaixa(D.ficha, c.controle);
        const int clique = tags.clique;
        const QString nomeClique =
            tags.nomeClique.isEmpty() ? s(c.controle) + QStringLiteral("_Click") : tags.nomeClique.toString();
        const auto escolha = [this, clique, nomeClique](const std::function<void()> &corpo) {
            if (clique)
                guardar(etiqueta(clique), nomeClique, corpo);
            else
                corpo();
        };
        if (c.forma == FormaCampo::Codigo) {
            // The code follows the name picked; an opened reference then sets
            // its stored code over it.
            auto *cb = static_cast<QComboBox *>(w);
            connect(cb, &QComboBox::currentIndexChanged, this, [painel, cb, escolha] {
                escolha([painel, cb] {
                    const QVariant codigo = cb->currentData();
                    painel->codigo = codigo.isValid() ? QString::number(codigo.toLongLong()) : QString();
                });
            });
        } else if (c.forma == FormaCampo::Achado) {
            auto *cb = static_cast<QComboBox *>(w);
            connect(cb, &QComboBox::activated, this, [painel, cb, escolha] {
                escolha([painel, cb] {
                    if (!cb->currentText().isEmpty())
                        definirTexto(painel->controle(u"REFERENCIA_OBTIDA"), cb->currentText());
                });
            });
        } else if (c.controle.contains(u"EMAIL") || c.forma == FormaCampo::Cnpj) {
            w->installEventFilter(this);
            w->setProperty("regraReferencia", true);
        }
        if (c.controle == d.mostraSalvar) {
            const bool qualquerModo = d.salvarEmQualquerModo;
            const auto mostrar = [this, qualquerModo] {
                if (qualquerModo || LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR)
                    BtSalvar->show();
            };
            if (auto *t = qobject_cast<QPlainTextEdit *>(w))
                connect(t, &QPlainTextEdit::textChanged, this, mostrar);
            else if (auto *l = qobject_cast<QLineEdit *>(w))
                connect(l, &QLineEdit::textChanged, this, mostrar);
        }
        // Input rules of the boxes: no separators in names and numbers (the e-mail
        // and the account's date take a point, the manager's name a comma). The
        // company file's other reference takes the client file's rules.
        if (c.forma == FormaCampo::Texto) {
            if (c.controle.contains(u"EMAIL") || c.coluna == u"CONTA_DESDE")
                ui::filtros::semVirgula(w);
            else if (c.coluna == u"CONTATO_BANCARIO")
                ui::filtros::semPonto(w);
            else
                ui::filtros::semVirgulaPonto(w);
        }
    }
    // Enter moves along the typed boxes of the panel in their order, past the
    // lists; the details, last, take Enter as a new line.
    for (size_t i = 0; i < ordem.size(); ++i) {
        const CampoReferencia &c = *ordem[i];
        if (c.forma != FormaCampo::Texto && !mascarada(c.forma))
            continue;
        QWidget *seguinte = nullptr;
        for (size_t j = i + 1; j < ordem.size() && !seguinte; ++j)
            if (ordem[j]->forma != FormaCampo::Codigo && ordem[j]->forma != FormaCampo::Achado)
                seguinte = p.controle(ordem[j]->coluna);
        if (seguinte)
            ui::filtros::enterExecuta(p.controle(c.coluna), [seguinte] { seguinte->setFocus(); });
    }
}

// ---- Lists -----------------------------------------------------------------------------

void FichaCadastral::carregarLista(PainelReferencia &p)
{
    const bool dono = p.d->lado == LadoReferencia::Dono;
    bool ok = false;
    const qint32 codigo = (dono ? LBLCRS : LBLCRSocio).toInt(&ok);
    std::vector<ui::Grade::Cabecalho> cabecalhos;
    for (const ColunaReferencia &c : p.d->grade)
        cabecalhos.push_back({c.titulo, c.largura, c.alinhamento});
    // The layout fails under its own tag and name.
    guardar(etiqueta(p.d->procAjustar), s(p.d->nomeAjustar), [&] { p.grade->montarDeNovo(cabecalhos); });
    // A list belongs to one client, company or partner, and shows all of its
    // references: no cap and no message.
    if (ok)
        p.grade->adicionarLinhas(linhasReferencias(*p.d, codigo, CMBORDENAR->currentText()));
    // The load ends on the last reference listed; the bank and commercial lists
    // laid their headings out moving along the columns, so on the last column,
    // with the key column still in view.
    p.grade->definirLinhaAtual(p.grade->linhasDados());
    if (p.d->tipo == TipoReferencia::Bancaria || p.d->tipo == TipoReferencia::Comercial)
        p.grade->definirColunaAtualSemRolar(p.grade->colunas() - 1);
    p.grade->show();
}

void FichaCadastral::carregarListas(LadoReferencia lado)
{
    for (PainelReferencia &p : referencias)
        if (p.d->lado == lado)
            guardar(etiqueta(p.d->procCarregar), s(p.d->nomeCarregar), [this, &p] { carregarLista(p); });
}

void FichaCadastral::preencherListas(PainelReferencia &p)
{
    for (const CampoReferencia &c : p.d->campos) {
        auto *cb = qobject_cast<QComboBox *>(p.controle(c.coluna));
        if (!cb)
            continue;
        cb->clear();
        if (c.forma == FormaCampo::Codigo) {
            for (const ItemFonte &i : itensFonte(*c.fonte))
                cb->addItem(i.nome, i.codigo);
        } else {
            cb->addItems(achadosReferencia());
        }
        cb->setCurrentIndex(-1);
    }
}

void FichaCadastral::limparReferencias()
{
    for (PainelReferencia &p : referencias) {
        for (const CampoReferencia &c : p.d->campos) {
            QWidget *w = p.controle(c.coluna);
            if (mascarada(c.forma))
                static_cast<QLineEdit *>(w)->setText(mascaraVazia(c.forma));
            else
                definirTexto(w, QString());
        }
        // Nothing of an earlier pick is kept: no code, no key.
        p.codigo.clear();
        p.chave.clear();
    }
}

// ---- Opening, closing ----------------------------------------------------------------

void FichaCadastral::abrirReferencia(PainelReferencia &p)
{
    const int linha = p.grade->linhaAtual();
    if (linha < 1)
        return;
    // A reference deleted since the list was read is told and the list stays: the
    // panel would show the reference opened before under this one's key, or the
    // deleted one's values with its change and delete offered.
    bool ok = false;
    const qint32 chave = p.grade->texto(linha, 0).toInt(&ok);
    const std::optional<db::Linha> l = ok ? lerReferencia(*p.d, chave) : std::nullopt;
    if (!l) {
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    if (PSE.value_or(0) == p.d->passoManter) {
        preencherListas(p);
        BtAlterar->show();
        BtExcluir->show();
    }
    p.chave = p.grade->texto(linha, 0);
    p.fechar->show();
    p.lista->hide();
    p.entrada->show();
    p.entrada->setEnabled(LBLPROCESSO == ui::modo::ALTERAR);
    exibirReferencia(p, *l);
}

void FichaCadastral::exibirReferencia(PainelReferencia &p, const db::Linha &l)
{
    for (const CampoReferencia &c : p.d->campos) {
        QWidget *w = p.controle(c.coluna);
        const bool nulo = l.nulo(c.coluna);
        if (c.forma == FormaCampo::Codigo) {
            // The name is the registry's, the code the stored one: a code whose
            // registry row is gone shows no name and is kept by a change.
            definirTexto(w, nulo ? QString() : l.texto(u"NOME_FONTE"));
            p.codigo = nulo ? QString() : l.texto(c.coluna);
        } else if (mascarada(c.forma)) {
            static_cast<QLineEdit *>(w)->setText(nulo ? mascaraVazia(c.forma) : l.texto(c.coluna));
        } else {
            definirTexto(w, l.texto(c.coluna));
        }
    }
}

void FichaCadastral::fecharReferencia(PainelReferencia &p)
{
    p.lista->show();
    p.entrada->hide();
    p.fechar->hide();
    BtAlterar->hide();
    BtExcluir->hide();
}

// ---- Checks, save, delete ----------------------------------------------------------

std::optional<ui::Inconsistencia> FichaCadastral::consistirReferencia(PainelReferencia &p) const
{
    for (const CampoReferencia &c : p.d->campos) {
        if (c.obrigatorio.isEmpty())
            continue;
        QWidget *w = p.controle(c.coluna);
        bool vazio = false;
        if (c.forma == FormaCampo::Codigo)
            vazio = p.codigo.isEmpty();
        else if (mascarada(c.forma))
            vazio = textoDe(w) == mascaraVazia(c.forma) || textoDe(w).isEmpty();
        else
            vazio = textoDe(w).isEmpty();
        if (vazio)
            return falha(s(c.obrigatorio), w, -1, true);
    }
    return std::nullopt;
}

ReferenciaFicha FichaCadastral::referenciaDaTela(const PainelReferencia &p) const
{
    ReferenciaFicha r;
    r.chave = p.chave;
    r.dono = p.d->lado == LadoReferencia::Dono ? LBLCRS : LBLCRSocio;
    r.IDtREF = LBLIDtREF;
    for (const CampoReferencia &c : p.d->campos)
        r.valores[s(c.coluna)] = c.forma == FormaCampo::Codigo ? p.codigo : textoDe(p.controle(c.coluna));
    return r;
}

bool FichaCadastral::gravarReferenciaDaTela(PainelReferencia &p)
{
    bool gravado = false;
    const QString nome = p.d->nomeGravar.isEmpty() ? QStringLiteral("GRAVAR_") + s(p.d->tabela).toUpper()
                                                   : s(p.d->nomeGravar);
    guardar(etiqueta(p.d->procGravar), nome, [this, &p, &gravado] {
        const bool inclusao = PSE.value_or(0) == p.d->passoIncluir;
        const db::ComAviso<qint32> r =
            gravarReferencia(*p.d, referenciaDaTela(p), inclusao, sessao().CUS, sessao().data);
        if (r.aviso) {
            ui::mostrarAviso(r.aviso, this);
            return;
        }
        gravado = true;
    });
    return gravado;
}

bool FichaCadastral::excluirReferenciaDaTela(LadoReferencia lado, const QString &pergunta)
{
    if (!perguntarExclusao(pergunta))
        return false;
    PainelReferencia *p = painelReferencia(lado, CMBOPCAO->currentText());
    // A kind this file does not keep, or no reference opened: nothing to mark.
    if (!p || p->chave.isEmpty())
        return true;
    // One deleted meanwhile on another workstation is told; the screen then
    // starts over all the same, as after every delete.
    if (const db::Verificacao v = excluirReferencia(*p->d, p->chave); !v)
        ui::mostrarAviso(v.aviso, this);
    return true;
}

void FichaCadastral::saidaReferencia(QObject *objeto)
{
    auto *w = qobject_cast<QLineEdit *>(objeto);
    if (!w)
        return;
    if (auto *m = qobject_cast<ui::CaixaMascara *>(w)) {
        // The commercial CNPJ: its check digits are tested when the box is left; one
        // typed only in part is refused, though its untyped places read as zeros.
        if (w->text() == ui::mascara::CNPJ || (m->completa() && texto::cnpjValido(w->text())))
            return;
        ui::MSG(QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                               "VERIFIQUE O NUMERO INFORMADO"),
                QString(), this);
        w->setText(ui::mascara::CNPJ.toString());
        w->setFocus();
        return;
    }
    // An e-mail that is none is emptied.
    if (!w->text().isEmpty() && !texto::CONSISTIR_EMAIL(w->text()))
        w->clear();
}

} // namespace arv::cadastros

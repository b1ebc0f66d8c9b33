#include "parties/registries/cadastro_razao.h"

#include "parties/pesquisa_partes.h"

#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::partes {

namespace modo = ui::modo;

namespace {
constexpr QStringView kReparar = u"REPARAR";
} // namespace

bool CadastroRazao::inserindo() const
{
    return PSE && *PSE == D.passoIncluir;
}

bool CadastroRazao::mantendo() const
{
    return PSE && *PSE == D.passoReparar;
}

QString CadastroRazao::modoDoPasso(qint32 pse)
{
    // The register action chosen while a record is altered, or after one was
    // shown and the search taken up again: the new record starts empty, as
    // after a cancel; a save would otherwise store the shown party's boxes with
    // a new one.
    if (pse == D.passoIncluir && LBLPROCESSO != modo::INCLUIR
        && (LBLPROCESSO == modo::ALTERAR || !LBLCRS->text().isEmpty())) {
        const QString acao = CMBSEL->currentText();
        const QString antes = LBLPROCESSO;
        LBLPROCESSO = modo::INICIAR.toString();
        guardar(ui::proc::LIMPAR_CAMPOS, QStringLiteral("LIMPAR_CAMPOS"), [this] { LIMPAR_CAMPOS(); });
        LBLPROCESSO = antes;
        CMBSEL->setCurrentIndex(CMBSEL->findText(acao));
    }
    if (D.modoInformar)
        return (pse == D.passoIncluir ? modo::INCLUIR : modo::INFORMAR).toString();
    if (pse == D.passoIncluir)
        return modo::INCLUIR.toString();
    if (pse == D.passoConsultar)
        return modo::CONSULTAR.toString();
    if (pse == D.passoReparar)
        return kReparar.toString();
    // Any other step keeps the mode; the screen is laid out again in it.
    return LBLPROCESSO;
}

void CadastroRazao::LIMPAR_CAMPOS()
{
    if (LBLPROCESSO == modo::INICIAR) {
        LBLCRS->clear();
        CMBSEL->setCurrentIndex(-1);
        CMBOPCAO->setCurrentIndex(-1);
        (CMBESPECIE_RS ? CMBESPECIE_RS : CMBTIPO)->setCurrentIndex(-1);
        // No name of the record shown before stays in the pick lists.
        for (QComboBox *c : {CMBTIPO, CMBESPECIE_RS, CMBBANCO})
            if (c)
                c->setPlaceholderText(QString());
    }
    TXTPESQUISA->clear();
    TXTFANTASIA->clear();
    TXTNOMECLIENTE->clear();
    ENDERECO->limpar();
    LblDtAtualizacao->clear();
    LblDtCadastro->clear();
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    if (TXTAGENCIA) {
        TXTAGENCIA->clear();
        TXTDV_AGENCIA->clear();
        TXTGERENTE->clear();
    }
    if (TXTETIQUETA)
        TXTETIQUETA->clear();
    // The box is emptied: the exempt option, if chosen, would no longer say
    // what is saved.
    OPTIE->setChecked(true);
    TXTIE->setEnabled(true);
    TXTIE->clear();
    // Another party's contact data would be saved with the next new one.
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    MSKFAX->setText(ui::mascara::FONE.toString());
    TXTCONTATOPRINCIPAL->clear();
    TXTEMAIL->clear();
    TXTSITE->clear();
    if (D.identidade.ativa)
        limparIdentidade();
}

void CadastroRazao::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR) {
        const auto encher = [](QComboBox *combo, const QString &tabela, const QString &nome, const QString &codigo) {
            combo->clear();
            combo->setPlaceholderText(QString());
            for (const ItemCodigo &i : itensComCodigo(tabela, nome, codigo))
                combo->addItem(i.nome, i.codigo);
            combo->setCurrentIndex(-1);
        };
        if (CMBESPECIE_RS)
            encher(CMBESPECIE_RS, D.registro.tabelaEspecies, QStringLiteral("ESPECIE_RS"), QStringLiteral("IDeRS"));
        if (!D.registro.tabelaTipos.isEmpty())
            encher(CMBTIPO, D.registro.tabelaTipos, D.registro.colunaTipo, QStringLiteral("IDtRS"));
        if (CMBBANCO)
            encher(CMBBANCO, QStringLiteral("FINZTR_BANCO_CENTRAL"), QStringLiteral("FANTASIA_BANCO"),
                   QStringLiteral("NR_BCO"));
        ENDERECO->carregarComplementos();
        if (LBLPROCESSO == modo::INCLUIR) {
            // A new record starts from the screen's own type, not from the codes
            // of the record shown before: its lists are emptied above.
            LBLIDtRS = QString::number(D.idtRS);
            LBLIDcRS = QStringLiteral("1");
            LBLIDeRS.clear();
            LBLNR_BCO.clear();
            LBLcRSADM.clear();
        }
        if (D.identidade.ativa)
            carregarIdentidade();
    }
    if (LBLPROCESSO == modo::CONSULTAR || LBLPROCESSO == kReparar || LBLPROCESSO == modo::INFORMAR) {
        CMBOPCAO->clear();
        CMBOPCAO->addItems({QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS")});
        CMBOPCAO->setCurrentIndex(0);
        guardar(D.proc.CMBOPCAO_Click, QStringLiteral("CmbOpcao_Click"), [this] { CMBOPCAO_Click(); });
    }
}

void CadastroRazao::DEFINIR_FORMULARIO()
{
    if (tituloOrigem_ == LBLFORMULARIO) {
        setWindowTitle(D.legenda);
        return;
    }
    // Tried once per return to the start: without the step the screen stays there.
    if (emPreselecao_)
        return;
    emPreselecao_ = true;
    const int i = CMBSEL->findText(D.acaoPreselecionada);
    CMBSEL->setCurrentIndex(i);
    PSE = db::OBTER_PSE(D.acaoPreselecionada, PRC.value_or(0));
    const QString m = modoDoPasso(*PSE);
    if (m != modo::INICIAR)
        reiniciarEm(m);
    emPreselecao_ = false;
}

void CadastroRazao::AJUSTAR_GRIDDADOS()
{
    PESQUISA->AJUSTAR_GRIDSELRAZAO();
}

void CadastroRazao::MOSTRAR_OBJETOS()
{
    guardar(D.proc.MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] { MOSTRAR_BOTOES(); });
    FRAOPCAO->hide();
    FRAGRID->hide();
    FRAPESQUISAR->hide();
    if (FRACIDADEBAIRRO)
        FRACIDADEBAIRRO->hide();
    FRAORDEN->hide();
    CMBOPCAO->hide();
    GRIDDADOS->hide();
    TABGERAL->hide();

    // The pages themselves are the tab set's to show; a mode only enables them.
    const auto paginas = [this](bool habilitado) {
        TABGERAL->show();
        FRACLIENTE->setEnabled(habilitado);
        ENDERECO->setEnabled(habilitado);
        FRACONTATOS_PRINCIPAL->show();
        FRACONTATOS_PRINCIPAL->setEnabled(habilitado);
        if (FRAOUTROS)
            FRAOUTROS->setEnabled(habilitado);
    };

    LBLSELECAOTXT->setText(LBLSELECAO);
    if (LBLPROCESSO == modo::INICIAR) {
        if (!D.acaoPreselecionada.isEmpty())
            // By its tag: its number is one the template's own procedures carry.
            guardar(etiqueta(D.proc.DEFINIR_FORMULARIO), QStringLiteral("DEFINIR_FORMULARIO"),
                    [this] { DEFINIR_FORMULARIO(); });
        FRAOPCAO->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(D.textoAjuda);
        // The grid and the tab set share one place: after the preselection the
        // new record's pages are the ones shown.
        if (LBLPROCESSO == modo::INICIAR) {
            GRIDDADOS->show();
            AJUSTAR_GRIDDADOS();
        }
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRAOPCAO->show();
        CMBSEL->setEnabled(false);
        paginas(true);
        CMBTIPO->setEnabled(true);
        if (CMBESPECIE_RS)
            CMBESPECIE_RS->setEnabled(true);
        const QString hoje = texto::FORMATAR_DATA(sessao().data);
        LblDtCadastro->setText(hoje);
        LblDtAtualizacao->setText(hoje);
        ENDERECO->mostrarAjuda();
        ENDERECO->setEnabled(true);
        FRACONTATOS_MSGCAD->show();
        FRACONTATOS_OUTROS->hide();
        if (D.primeiraPaginaNaInclusao)
            TABGERAL->setCurrentIndex(0);
    } else if (LBLPROCESSO == modo::CONSULTAR || LBLPROCESSO == kReparar || LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        CMBOPCAO->setCurrentIndex(CMBOPCAO->findText(QStringLiteral("DIRETO GRID")));
        guardar(D.proc.CMBOPCAO_Click, QStringLiteral("CmbOpcao_Click"), [this] { CMBOPCAO_Click(); });
        GRIDDADOS->show();
        AJUSTAR_GRIDDADOS();
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::ALTERAR) {
        const bool alterar = LBLPROCESSO == modo::ALTERAR;
        FRAOPCAO->show();
        CMBSEL->setEnabled(alterar);
        paginas(alterar);
        ENDERECO->mostrarEndereco(alterar);
        FRACONTATOS_MSGCAD->hide();
        FRACONTATOS_OUTROS->show();
        if (!alterar) {
            CARREGAR_GRIDCOM();
            CARREGAR_GRIDCONTATO();
            CARREGAR_GRIDFONE();
        }
    }
    if (D.identidade.ativa)
        mostrarIdentidade();
    // The result grid takes no room while it is not shown.
    PESQUISA->setVisible(!GRIDDADOS->isHidden());
}

void CadastroRazao::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtAlterar, BTCancel, BtExcluir, BTPESQUISAR, BtSalvar, BtSair, BTCONTATO, BTCOMUNICACAO,
                           BTTELEFONE})
        b->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        BtSair->show();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        for (QPushButton *b : {BTCancel, BtSair, BtSalvar})
            b->show();
        BTCONTATO->setVisible(D.contatoNaInclusao);
    } else if (LBLPROCESSO == modo::CONSULTAR || LBLPROCESSO == kReparar || LBLPROCESSO == modo::INFORMAR) {
        BTCancel->show();
        BtSair->show();
        if (LBLPROCESSO == modo::INFORMAR && mantendo())
            BTCONTATO->show();
    } else if (LBLPROCESSO == modo::SEL) {
        BTCancel->show();
        BtSair->show();
        if (mantendo()) {
            BtAlterar->show();
            BtExcluir->show();
        }
    } else if (LBLPROCESSO == modo::ALTERAR) {
        for (QPushButton *b : {BtSalvar, BTCancel, BTCONTATO, BTCOMUNICACAO, BTTELEFONE})
            b->show();
        BtSair->setVisible(D.sairNaAlteracao);
    }
}

void CadastroRazao::FRACLIENTE_DragDrop()
{
    const DescritorCadastro::GuardaSoltar &g = D.guardaSoltar;
    const bool novaParte = g.passo != 0          ? PSE && *PSE == g.passo
                           : !g.acao.isEmpty() ? CMBSEL->currentText() == g.acao
                                               : LBLPROCESSO == modo::INCLUIR;
    if (novaParte)
        ui::MSG(QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE"), QString(), this);
}

void CadastroRazao::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void CadastroRazao::BTAJUDA_Click()
{
    if (D.ajudaSemTopico) {
        ui::abrirAjudaSemTitulo(sessao(), this);
        return;
    }
    // The party registries share the client registry's help.
    tituloOrigem_ = QStringLiteral("CADASTRO CLIENTE");
    ui::abrirAjuda(sessao(), tituloOrigem_, this);
}

void CadastroRazao::ligarRegras()
{
    // Every letter typed on the screen arrives in capitals.
    for (QLineEdit *c : findChildren<QLineEdit *>()) {
        if (D.caixasMinusculas.contains(c->objectName()))
            ui::filtros::minusculas(c);
        else
            ui::filtros::maiusculas(c);
    }
    for (QPlainTextEdit *c : findChildren<QPlainTextEdit *>())
        ui::filtros::maiusculas(c);
    // A key typed in a list that takes typing reaches the list, which hands it to its
    // line box past that box's own rules.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);

    const auto recusar = [this](QWidget *w, const QString &teclas) {
        recusadas_.insert(w, teclas);
        w->installEventFilter(this);
    };
    // As a Tab would: a masked box reached so waits at its first free position.
    const auto enterPara = [](QWidget *de, QWidget *para) {
        ui::filtros::enterExecuta(de, [para] { para->setFocus(Qt::TabFocusReason); });
    };

    recusar(TXTNOMECLIENTE, QStringLiteral("."));
    enterPara(TXTNOMECLIENTE, TXTFANTASIA);
    ui::filtros::semVirgulaPonto(TXTFANTASIA);
    enterPara(TXTFANTASIA, MSKCNPJ);
    ui::filtros::somenteDigitos(MSKCNPJ);
    enterPara(MSKCNPJ, TXTIE);
    if (D.confereIeAoSair) {
        // Digits, "." and backspace only.
        TXTIE->installEventFilter(this);
        recusadas_.insert(TXTIE, QStringLiteral("*digitos-ponto"));
        ui::filtros::enterAvanca(TXTIE);
    }
    if (TXTAGENCIA) {
        recusar(TXTAGENCIA, QStringLiteral("."));
        enterPara(TXTAGENCIA, TXTNOMECLIENTE);
    }
    const auto semVirgula = [this](QLineEdit *c) {
        if (!D.caixasComVirgula.contains(c->objectName()))
            ui::filtros::semVirgula(c);
    };
    semVirgula(TXTCONTATOPRINCIPAL);
    enterPara(TXTCONTATOPRINCIPAL, MSKTELEFONE);
    ui::filtros::somenteDigitos(MSKTELEFONE);
    enterPara(MSKTELEFONE, MSKFAX);
    ui::filtros::somenteDigitos(MSKFAX);
    enterPara(MSKFAX, TXTEMAIL);
    semVirgula(TXTEMAIL);
    enterPara(TXTEMAIL, TXTSITE);
    semVirgula(TXTSITE);
    if (FRAOUTROS)
        ui::filtros::enterExecuta(TXTSITE, [this] { TABGERAL->setCurrentWidget(FRAOUTROS); });
    ui::filtros::semVirgula(TXTPESQUISA);

    // Leaving a box checks it.
    for (QWidget *w : std::initializer_list<QWidget *>{MSKCNPJ, TXTEMAIL, MSKTELEFONE, MSKFAX, TXTIE})
        w->installEventFilter(this);

    connect(OPTIE, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            guardar(D.proc.OPTIE_Click, QStringLiteral("OPTIE_Click"), [this] { OPTIE_Click(); });
    });
    connect(OPTISENTO, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            guardar(D.proc.OPTISENTO_Click, QStringLiteral("OPTISENTO_Click"), [this] { OPTISENTO_Click(); });
    });
    connect(CMBTIPO, &QComboBox::activated, this, [this] {
        guardar(D.proc.CMBTIPO_RS_Click, QString::fromLatin1(D.nomeComboTipo) + QStringLiteral("_Click"),
                [this] { CMBTIPO_Click(); });
    });
    if (CMBESPECIE_RS)
        connect(CMBESPECIE_RS, &QComboBox::activated, this, [this] {
            guardar(D.proc.CMBESPECIE_RS_Click,
                    nomeRegistrado(QString::fromLatin1(D.nomeComboEspecie) + QStringLiteral("_Click")),
                    [this] { CMBESPECIE_RS_Click(); });
        });
    if (D.identidade.ativa) {
        aoEscolher(CMBCLASSE, D.proc.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
        aoEscolher(CMBINDICADORIE, D.proc.CMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"),
                   [this] { CMBINDICADORIE_Click(); });
        recusar(TXTETIQUETA, QStringLiteral(","));
        ui::filtros::somenteDigitos(MSKCPF);
    }
    if (CMBBANCO)
        connect(CMBBANCO, &QComboBox::activated, this, [this] {
            guardar(D.proc.CMBBANCO_Click, QStringLiteral("CMBBANCO_Click"), [this] { CMBBANCO_Click(); });
        });

    aplicarListasSemDigitacao();
    if (D.guardaSoltar.ativa) {
        FRACLIENTE->setAcceptDrops(true);
        FRACLIENTE->installEventFilter(this);
    }

    // The search panel.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(D.proc.CMBOPCAO_Click, QStringLiteral("CmbOpcao_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(CMBSELPESQUISA, &QComboBox::activated, this, [this] {
        guardar(D.proc.CMBSELPESQUISA_Click, QStringLiteral("CMBSELPESQUISA_Click"), [this] { CMBSELPESQUISA_Click(); });
    });
    const auto colunaEscolhida = [this] {
        static const QHash<QString, QString> colunas = {{QStringLiteral("RAZAO SOCIAL"), QStringLiteral("RAZAO_SOCIAL")},
                                                        {QStringLiteral("FANTASIA"), QStringLiteral("FANTASIA")},
                                                        {QStringLiteral("ETIQUETA"), QStringLiteral("ETIQUETA")}};
        PESQUISA->definirColunaNome(colunas.value(CMBPESQUISARPOR->currentText(),
                                                  D.colunaDigitavel ? QString() : QStringLiteral("RAZAO_SOCIAL")));
    };
    // A typed column counts at once: the search reads it as it stands.
    if (D.colunaDigitavel)
        connect(CMBPESQUISARPOR, &QComboBox::currentTextChanged, this, colunaEscolhida);
    else
        connect(CMBPESQUISARPOR, &QComboBox::activated, this, colunaEscolhida);
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardarEm(D.proc.CMBORDENAR_Click >= 0 ? ui::Etiqueta(D.proc.CMBORDENAR_Click) : ui::Etiqueta(),
                  QStringLiteral("CMBORDENAR_Click"), [this] {
                      PESQUISA->definirOrdem(CMBORDENAR->currentText() == u"CODIGO" ? OrdemPartes::Codigo
                                                                                     : OrdemPartes::Nome);
                  });
    });
    TXTOPCAO->installEventFilter(this);
    // Enter in a criterion box, under the box's own tag where the registry gives one
    // (by its tag: its number may be one the template's own procedures carry), else
    // under the key handler's tag, if the registry knows one.
    const auto enterDoCriterio = [this](QWidget *caixa, int numero, const QString &nome, std::function<void()> acao) {
        ui::filtros::enterExecuta(caixa, [this, caixa, numero, nome, acao] {
            if (numero < 0)
                porTecla(caixa, acao);
            else
                guardar(etiqueta(numero), nomeRegistrado(nome), acao);
        });
    };
    const auto mostrarPesquisar = [this] { BTPESQUISAR->show(); };
    enterDoCriterio(TXTOPCAO, D.proc.TXTOPCAO_KeyPress, QStringLiteral("TXTOPCAO_KeyPress"), mostrarPesquisar);
    enterDoCriterio(MSKCNPJ_PESQUISA, D.proc.MSKCNPJ_PESQUISA_KeyPress, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"),
                    mostrarPesquisar);
    enterDoCriterio(MSKFONE_PESQUISA, D.proc.MSKFONE_PESQUISA_KeyPress, QStringLiteral("MSKFONE_PESQUISA_KeyPress"),
                    mostrarPesquisar);
    ui::filtros::somenteDigitos(MSKCEP_PESQUISA);
    ui::filtros::somenteDigitos(MSKCNPJ_PESQUISA);
    ui::filtros::somenteDigitos(MSKFONE_PESQUISA);
    ui::filtros::somenteDigitos(MSKCPF_PESQUISA);
    // A CPF confirmed: the grid of the last search goes before the button comes.
    enterDoCriterio(MSKCPF_PESQUISA, D.proc.MSKCPF_PESQUISA_KeyPress, QStringLiteral("MSKCPF_PESQUISA_KeyPress"),
                    [this] {
                        AJUSTAR_GRIDDADOS();
                        BTPESQUISAR->show();
                    });
    ui::filtros::enterExecuta(MSKCEP_PESQUISA, [this] {
        guardar(D.proc.MSKCEP_PESQUISA_KeyPress, QStringLiteral("MSKCEP_PESQUISA_KeyPress"),
                [this] { MSKCEP_PESQUISA_Enter(); });
    });
    // The code found belongs to the postal code it was found for: another code
    // typed over it is searched only once Enter has looked it up.
    connect(MSKCEP_PESQUISA, &QLineEdit::textEdited, this, [this] {
        if (LBLCODPESQUISA.isEmpty() || CMBSELPESQUISA->currentText() != u"CEP")
            return;
        LBLCODPESQUISA.clear();
        BTPESQUISAR->hide();
    });
    // A search box whose key handler the registry knows by a tag judges its typed
    // characters under it, before the box's own digit rule.
    for (QLineEdit *caixa : {MSKCNPJ_PESQUISA, MSKCPF_PESQUISA, MSKFONE_PESQUISA})
        if (D.teclasComEtiqueta.contains(caixa->objectName())) {
            caixa->installEventFilter(this);
            recusadas_.insert(caixa, QStringLiteral("*digitos"));
        }
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        if (D.proc.BTPESQUISAR_Click >= 0)
            // By its tag: its number may be one the template's own procedures carry.
            guardar(etiqueta(D.proc.BTPESQUISAR_Click), QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
        else
            guardar(D.proc.CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] { BTPESQUISAR_Click(); });
    });
}

void CadastroRazao::aplicarListasSemDigitacao()
{
    // Lists changed only by a pick: a typed character would pick the item it begins.
    for (const QString &nome : D.listasSemDigitacao)
        if (auto *lista = findChild<QComboBox *>(nome); lista && !recusadas_.contains(lista)) {
            lista->installEventFilter(this);
            recusadas_.insert(lista, QStringLiteral("*todas"));
        }
}

void CadastroRazao::porTecla(const QObject *controle, const std::function<void()> &corpo)
{
    const auto e = D.teclasComEtiqueta.constFind(controle->objectName());
    if (e == D.teclasComEtiqueta.cend())
        corpo();
    else
        // By its tag: its number may be one the template's own procedures carry.
        guardar(etiqueta(e->first), e->second, corpo);
}

bool CadastroRazao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        QString regra = recusadas_.value(objeto);
        // The value box of the criteria: a state registration takes digits only.
        if (objeto == TXTOPCAO)
            regra = CMBSELPESQUISA->currentText() == u"INSCR.ESTADUAL" || CMBSELPESQUISA->currentText() == u"RG"
                        ? QStringLiteral("*digitos")
                        : QStringLiteral(",.");
        if (!regra.isEmpty() && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            const QChar c = k->text().at(0);
            bool recusada = false;
            porTecla(objeto, [&] {
                recusada = regra == u"*todas"           ? true
                           : regra == u"*digitos-ponto" ? !(c.isDigit() || c == u'.')
                           : regra == u"*digitos"       ? !c.isDigit()
                                                        : regra.contains(c);
            });
            if (recusada)
                return true;
        }
    } else if (objeto == FRACLIENTE && D.guardaSoltar.ativa
               && (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove)) {
        // Whatever is dragged may be dropped here; the drop itself decides.
        static_cast<QDropEvent *>(evento)->acceptProposedAction();
        return true;
    } else if (objeto == FRACLIENTE && D.guardaSoltar.ativa && evento->type() == QEvent::Drop) {
        static_cast<QDropEvent *>(evento)->acceptProposedAction();
        guardar(D.guardaSoltar.procedimento, QStringLiteral("FRACLIENTE_DragDrop"), [this] { FRACLIENTE_DragDrop(); });
        return true;
    } else if (ui::eventos::deixadoPeloUsuario(evento)) {
        if (objeto == MSKCNPJ)
            guardar(D.proc.MSKCNPJ_LostFocus, QStringLiteral("MSKCNPJ_LostFocus"), [this] { MSKCNPJ_LostFocus(); });
        else if (objeto == TXTEMAIL && D.confereEmailAoSair)
            guardar(D.proc.TXTEMAIL_LostFocus, QStringLiteral("TXTEMAIL_LostFocus"), [this] { TXTEMAIL_LostFocus(); });
        else if (objeto == MSKTELEFONE && D.confereNumerosRepetidos)
            guardar(D.proc.MSKTELEFONE_LostFocus, QStringLiteral("MSKTELEFONE_LostFocus"),
                    [this] { numeroLostFocus(false); });
        else if (objeto == MSKFAX && D.confereNumerosRepetidos)
            guardar(D.proc.MSKFAX_LostFocus, QStringLiteral("MSKFAX_LostFocus"), [this] { numeroLostFocus(true); });
        else if (objeto == TXTIE && D.confereIeAoSair)
            guardar(D.proc.TXTIE_LostFocus, QStringLiteral("TXTIE_LostFocus"), [this] { TXTIE_LostFocus(); });
    }
    return ui::Tela::eventFilter(objeto, evento);
}

} // namespace arv::partes
